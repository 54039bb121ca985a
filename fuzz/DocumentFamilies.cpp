// Every data document family of Halvex.Tools, by the name of its root element.
// Keep in step with include/halvex/tools/{reference,usersettings,documentdata}/.

#include "DocumentFamilies.h"

#include "halvex/tools/documentdata/ArticleMarkSetting.h"
#include "halvex/tools/documentdata/ConstructDivisionSetting.h"
#include "halvex/tools/documentdata/CustomPatterns.h"
#include "halvex/tools/documentdata/CustomPropertySettings.h"
#include "halvex/tools/documentdata/DataLinkSettings.h"
#include "halvex/tools/documentdata/ElectricBoardTypeSetting.h"
#include "halvex/tools/documentdata/LayerCreateItems.h"
#include "halvex/tools/documentdata/LayoutCreateItems.h"
#include "halvex/tools/documentdata/LiftingHeightSettingList.h"
#include "halvex/tools/documentdata/LinkedChartSettings.h"
#include "halvex/tools/documentdata/PartsSubSetCreateItem.h"
#include "halvex/tools/documentdata/PressureLossCoefficientsSettingList.h"
#include "halvex/tools/documentdata/PropertyExportSettings.h"
#include "halvex/tools/documentdata/PropertyImportSettings.h"
#include "halvex/tools/documentdata/PurposeCreateItem.h"
#include "halvex/tools/documentdata/RefrigerantSizeSetting.h"
#include "halvex/tools/documentdata/RibbonInfo.h"
#include "halvex/tools/documentdata/SingleLineSetting.h"
#include "halvex/tools/documentdata/ToolBarInfo.h"
#include "halvex/tools/documentdata/WiringHiddenLineSetting.h"
#include "halvex/tools/documentdata/WiringMarkSetting.h"
#include "halvex/tools/documentdata/ZoneSetting.h"
#include "halvex/tools/reference/AggregateFiles.h"
#include "halvex/tools/reference/AggregateInfos.h"
#include "halvex/tools/reference/CEQPurposeList.h"
#include "halvex/tools/reference/Colors.h"
#include "halvex/tools/reference/CommandInfos.h"
#include "halvex/tools/reference/DebugFlags.h"
#include "halvex/tools/reference/DesignSymbolConvertTable.h"
#include "halvex/tools/reference/EntityInfos.h"
#include "halvex/tools/reference/HatchStyles.h"
#include "halvex/tools/reference/IfcEntityInfos.h"
#include "halvex/tools/reference/PartAttributeJudgeTable.h"
#include "halvex/tools/reference/Patterns.h"
#include "halvex/tools/reference/PrintPenColors.h"
#include "halvex/tools/reference/PrintPenWidths.h"
#include "halvex/tools/reference/PropertyInfos.h"
#include "halvex/tools/reference/PropertyPartsOrder.h"
#include "halvex/tools/reference/PurposeList.h"
#include "halvex/tools/reference/RGBColorNames.h"
#include "halvex/tools/reference/RouteConnectInfos.h"
#include "halvex/tools/reference/RouteInfomationFormats.h"
#include "halvex/tools/reference/ScriptInfos.h"
#include "halvex/tools/reference/SizeTable.h"
#include "halvex/tools/reference/SpotPartsComboBoxValue.h"
#include "halvex/tools/reference/SpotPartsTree.h"
#include "halvex/tools/reference/SpotPartsTreeLanguagePack.h"
#include "halvex/tools/reference/TilePatterns.h"
#include "halvex/tools/reference/ToolTipInfos.h"
#include "halvex/tools/reference/UBoltSizeTable.h"
#include "halvex/tools/reference/UserInfo.h"
#include "halvex/tools/reference/ValueLists.h"
#include "halvex/tools/reference/Widths.h"
#include "halvex/tools/usersettings/ContextMenuInfos.h"
#include "halvex/tools/usersettings/CutLengthSettings.h"
#include "halvex/tools/usersettings/DestinationSettings.h"
#include "halvex/tools/usersettings/FablicateDBSettings.h"
#include "halvex/tools/usersettings/FilenameFormatSetting.h"
#include "halvex/tools/usersettings/FloorHeightSetting.h"
#include "halvex/tools/usersettings/LightGaugeSteelSizeTable.h"
#include "halvex/tools/usersettings/PipeInsertLengthSettings.h"
#include "halvex/tools/usersettings/RouteInformationLocalSettings.h"
#include "halvex/tools/usersettings/ShortcutKeys.h"
#include "halvex/tools/usersettings/SteelSizeTable.h"
#include "halvex/tools/usersettings/SupportIntervalSettings.h"
#include "halvex/tools/usersettings/SystemColors.h"
#include "halvex/tools/usersettings/WeightSettings.h"
#include "halvex/tools/usersettings/WeldDBSettings.h"

namespace Halvex::Fuzzing {

namespace {
// Supplies the fuzzing code with a list of functions, one for each document class, that create a
// document and hand it over as a pointer to the common base Tools::DataDocument. Make is the one
// template behind them all: naming a class in the list instantiates it for that class. A caller
// walks or indexes the list, calls an entry and works through the base interface, with no need to
// know the concrete class. Each call creates a separate object owned by the caller, so one
// document's contents do not carry over into the next.
template <class T>
std::unique_ptr<Tools::DataDocument> Make() {
  // The class needs a default constructor, as no arguments are passed, and must derive publicly
  // from Tools::DataDocument, because the returned unique_ptr<T> is converted to a pointer to the
  // base. A class that breaks either rule fails to compile at its entry in the list, not at run
  // time. After the conversion the object is deleted through the base pointer, which relies on the
  // base having a virtual destructor.
  return std::make_unique<T>();
}
}  // namespace

// The entries are the functions themselves, not documents, so building the list creates no
// document. They stand in order of class name, capitals before small letters, which puts
// RGBColorNames ahead of RefrigerantSizeSetting. A new family needs its header included above and
// a line here; without the line it compiles but is not offered to callers. Inserting a line shifts
// the later positions: a class placed between AggregateInfos and ArticleMarkSetting moves the
// latter from index 2 to 3, which matters to anything that selects a family by number.
const std::vector<DocumentFactory>& DocumentFamilies() {
  static const std::vector<DocumentFactory> families{
      Make<Tools::AggregateFiles>,
      Make<Tools::AggregateInfos>,
      Make<Tools::ArticleMarkSetting>,
      Make<Tools::CEQPurposeList>,
      Make<Tools::Colors>,
      Make<Tools::CommandInfos>,
      Make<Tools::ConstructDivisionSetting>,
      Make<Tools::ContextMenuInfos>,
      Make<Tools::CustomPatterns>,
      Make<Tools::CustomPropertySettings>,
      Make<Tools::CutLengthSettings>,
      Make<Tools::DataLinkSettings>,
      Make<Tools::DebugFlags>,
      Make<Tools::DesignSymbolConvertTable>,
      Make<Tools::DestinationSettings>,
      Make<Tools::ElectricBoardTypeSetting>,
      Make<Tools::EntityInfos>,
      Make<Tools::FablicateDBSettings>,
      Make<Tools::FilenameFormatSetting>,
      Make<Tools::FloorHeightSetting>,
      Make<Tools::HatchStyles>,
      Make<Tools::IfcEntityInfos>,
      Make<Tools::LayerCreateItems>,
      Make<Tools::LayoutCreateItems>,
      Make<Tools::LiftingHeightSettingList>,
      Make<Tools::LightGaugeSteelSizeTable>,
      Make<Tools::LinkedChartSettings>,
      Make<Tools::PartAttributeJudgeTable>,
      Make<Tools::PartsSubSetCreateItem>,
      Make<Tools::Patterns>,
      Make<Tools::PipeInsertLengthSettings>,
      Make<Tools::PressureLossCoefficientsSettingList>,
      Make<Tools::PrintPenColors>,
      Make<Tools::PrintPenWidths>,
      Make<Tools::PropertyExportSettings>,
      Make<Tools::PropertyImportSettings>,
      Make<Tools::PropertyInfos>,
      Make<Tools::PropertyPartsOrder>,
      Make<Tools::PurposeCreateItem>,
      Make<Tools::PurposeList>,
      Make<Tools::RGBColorNames>,
      Make<Tools::RefrigerantSizeSetting>,
      Make<Tools::RibbonInfo>,
      Make<Tools::RouteConnectInfos>,
      Make<Tools::RouteInfomationFormats>,
      Make<Tools::RouteInformationLocalSettings>,
      Make<Tools::ScriptInfos>,
      Make<Tools::ShortcutKeys>,
      Make<Tools::SingleLineSetting>,
      Make<Tools::SizeTable>,
      Make<Tools::SpotPartsComboBoxValue>,
      Make<Tools::SpotPartsTree>,
      Make<Tools::SpotPartsTreeLanguagePack>,
      Make<Tools::SteelSizeTable>,
      Make<Tools::SupportIntervalSettings>,
      Make<Tools::SystemColors>,
      Make<Tools::TilePatterns>,
      Make<Tools::ToolBarInfo>,
      Make<Tools::ToolTipInfos>,
      Make<Tools::UBoltSizeTable>,
      Make<Tools::UserInfo>,
      Make<Tools::ValueLists>,
      Make<Tools::WeightSettings>,
      Make<Tools::WeldDBSettings>,
      Make<Tools::Widths>,
      Make<Tools::WiringHiddenLineSetting>,
      Make<Tools::WiringMarkSetting>,
      Make<Tools::ZoneSetting>,
  };
  // Returned by reference to the static list, which is built on the first call, safely even if
  // threads arrive together, and lives until the program exits. Callers may therefore keep the
  // reference, and since the list is const, positions and iterators stay valid between calls.
  return families;
}

}  // namespace Halvex::Fuzzing
