/*
 * Gives the rest of the program read access to the reference tables and settings held in the
 * facade's state. Most functions simply return the stored shared pointer, null if nothing has been
 * stored, and none of them loads anything. Only the value lists and the command infos involve a
 * choice, by language and by electric mode. Callers share the objects with the facade, so a change
 * made through a returned pointer is seen by everyone else holding it.
 */
#include "halvex/application/core/ReferenceData.h"

#include "application/core/FacadeState.h"

namespace Halvex::Application {
namespace {
Detail::FacadeData& D() { return Detail::FacadeState(); }
}  // namespace

// The functions here bear the same names as the types they return, so the types need their Tools::
// qualifier to be told apart from them.
std::shared_ptr<Tools::Colors> Colors() { return D().colors; }
std::shared_ptr<Tools::Colors> BlackBackColors() { return D().blackBackColors; }
std::shared_ptr<Tools::Widths> Widths() { return D().widths; }
std::shared_ptr<Tools::Patterns> Patterns() { return D().patterns; }
std::shared_ptr<Tools::HatchStyles> HatchStyles() { return D().hatchStyles; }
std::shared_ptr<Tools::TilePatterns> TilePatterns() { return D().tilePatterns; }
std::shared_ptr<Tools::Cursors> Cursors() { return D().cursors; }
std::shared_ptr<Tools::RGBColorNames> RGBColorNames() { return D().rgbColorNames; }
// These three return a fixed language; ValueLists(language) below chooses among the same objects.
std::shared_ptr<Tools::ValueLists> ValueLists_JP() { return D().valueLists_JP; }
std::shared_ptr<Tools::ValueLists> ValueLists_CN() { return D().valueLists_CN; }
std::shared_ptr<Tools::ValueLists> ValueLists_EN() { return D().valueLists_EN; }
std::shared_ptr<Tools::EntityInfos> EntityInfos() { return D().entityInfos; }
std::shared_ptr<Tools::PropertyInfos> PropertyInfos() { return D().propertyInfos; }
std::shared_ptr<Tools::PropertyPartsOrder> PropertyPartsOrder() { return D().propertyPartsOrder; }
// Returns the normal set even in electric mode. Use CommandInfos() to follow the current mode.
std::shared_ptr<Tools::CommandInfos> NormalCommandInfos() { return D().commandInfos; }
std::shared_ptr<Tools::CommandInfos> ElectricCommandInfos() { return D().electricCommandInfos; }
std::shared_ptr<Tools::ToolTipInfos> ToolTipInfos() { return D().toolTipInfos; }
std::shared_ptr<Tools::PurposeList> PurposeList() { return D().purposeList; }
// The three size tables are independent objects, so a table that is not loaded gives null and not
// one of the others.
std::shared_ptr<Tools::SizeTable> SizeTable() { return D().sizeTable; }
std::shared_ptr<Tools::SizeTable> SizeTableM() { return D().sizeTableM; }
std::shared_ptr<Tools::SizeTable> SizeTableM2() { return D().sizeTableM2; }
std::shared_ptr<Tools::RouteInfomationFormats> RouteInfomationFormats() { return D().routeInfomationFormats; }
std::shared_ptr<Tools::CalculationTables> CalculationTables() { return D().calculationTables; }
std::shared_ptr<Tools::EntityTypeOpacitySetting> EntityTypeOpacitySetting() { return D().entityTypeOpacitySetting; }
std::shared_ptr<Tools::IfcEntityInfosDic> IfcEntityInfosDic() { return D().ifcEntityInfosDic; }
std::shared_ptr<Tools::UBoltSizeTable> UBoltSizeTable() { return D().uBoltSizeTable; }
std::shared_ptr<Tools::PartAttributeJudgeTable> PartAttributeJudgeTable() { return D().partAttributeJudgeTable; }
std::shared_ptr<Tools::DebugFlags> DebugFlags() { return D().debugFlags; }
std::shared_ptr<Tools::WeightSettings> CustomSizeDefaultWeightSettings() {
  return D().customSizeDefaultWeightSettings;
}
std::shared_ptr<Tools::SteelSizeTable> SteelSizeTable() { return D().steelSizeTable; }
std::shared_ptr<Tools::LightGaugeSteelSizeTable> LightGaugeSteelSizeTable() { return D().lightGaugeSteelSizeTable; }
std::shared_ptr<Tools::ShadingSettings> ShadingSettings() { return D().shadingSettings; }
std::shared_ptr<Tools::HiddenLineSettings> HiddenLineSettings() { return D().hiddenLineSettings; }
std::shared_ptr<Tools::AutoHiddenLineSettings> AroundViewAutoHiddenLineSettings() {
  return D().aroundViewAutoHiddenLineSettings;
}
std::shared_ptr<Tools::InterferenceSettings> InterferenceSettings() { return D().interferenceSettings; }
std::shared_ptr<Tools::PartsSearchSettings> PartsSearchSettings() { return D().partsSearchSettings; }
std::shared_ptr<Tools::SleeveSettings> SleeveSettings() { return D().sleeveSettings; }
// The field behind this one is named in the singular, textFormatSetting.
std::shared_ptr<Tools::TextFormatSettings> TextFormatSettings() { return D().textFormatSetting; }
std::shared_ptr<Tools::MeasureStyleSettings> MeasureStyleSettings() { return D().measureStyleSettings; }
std::shared_ptr<Tools::OSnapSettings> OSnapSettings() { return D().oSnapSettings; }
std::shared_ptr<Tools::SleeveOuterDiameterSettings> SleeveOuterDiameterSettings() {
  return D().sleeveOuterDiameterSettings;
}
std::shared_ptr<Tools::SharingSettings> SharingSettings() { return D().sharingSettings; }

// The choice depends only on the argument, not on the language stored in the facade's state. If
// the chosen lists are not loaded the result is null, with no fallback to another language.
std::shared_ptr<Tools::ValueLists> ValueLists(Tools::SpotPartsTreeLanguage language) {
  switch (language) {
    case Tools::SpotPartsTreeLanguage::English:
      return D().valueLists_EN;
    case Tools::SpotPartsTreeLanguage::Chinese:
      return D().valueLists_CN;
    // Catches every remaining value, so a language added to the enumeration gets the JP lists
    // until it has a case of its own.
    default:
      return D().valueLists_JP;
  }
}

// Fixed to the EN lists. ViewSettings finds its views through this overload, so the view names it
// knows are the ones in these lists.
std::shared_ptr<Tools::ValueLists> ValueLists() { return D().valueLists_EN; }

// The mode is read at each call. After SetElectricMode(true) this returns the same object as
// ElectricCommandInfos(), but a pointer fetched earlier still refers to the normal set, so fetch
// it again after a mode change. Plan mode makes no difference.
std::shared_ptr<Tools::CommandInfos> CommandInfos() {
  return D().electricMode ? D().electricCommandInfos : D().commandInfos;
}

// Held in FacadeData itself, not in FacadeFields, though the reset clears it just the same.
std::shared_ptr<Tools::SpotPartsTreeLanguagePack> SpotPartsTreeLanguagePack() { return D().spotPartsTreeLanguagePack; }

}  // namespace Halvex::Application
