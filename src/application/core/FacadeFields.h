/*
 * Declares the plain data behind the free accessor functions, with no behaviour of its own.
 * Pointers start null and stay so until something stores an object, so code reading a field must
 * allow for null. Most accessors return a copy of the shared pointer, which keeps an object alive
 * for its holder even after the field is replaced. The two mode flags steer which of several
 * stored objects some accessors choose.
 */
#pragma once
// The facade's fields beyond the two the first accessors needed: one per object that
// Application::Load creates, the host window, the modes, the script copies of the parameter
// stores and the objects loaded on first use. FacadeData (FacadeState.h) holds them.

#include <memory>

#include "halvex/application/core/IconViews.h"
#include "halvex/tools/documentdata/CalculationTables.h"
#include "halvex/tools/host/FormManager.h"
#include "halvex/tools/host/MainForm.h"
#include "halvex/tools/reference/AggregateFiles.h"
#include "halvex/tools/reference/AggregateInfos.h"
#include "halvex/tools/reference/CEQPurposeList.h"
#include "halvex/tools/reference/Colors.h"
#include "halvex/tools/reference/CommandInfos.h"
#include "halvex/tools/reference/Cursors.h"
#include "halvex/tools/reference/DebugFlags.h"
#include "halvex/tools/reference/DesignSymbolConvertTable.h"
#include "halvex/tools/reference/EntityInfos.h"
#include "halvex/tools/reference/EntityTypeOpacitySetting.h"
#include "halvex/tools/reference/HatchStyles.h"
#include "halvex/tools/reference/IfcEntityInfosDic.h"
#include "halvex/tools/reference/InternetInfos.h"
#include "halvex/tools/reference/LayersInitialInfo.h"
#include "halvex/tools/reference/NotifyUpdateInfo.h"
#include "halvex/tools/reference/PartAttributeJudgeTable.h"
#include "halvex/tools/reference/Patterns.h"
#include "halvex/tools/reference/PropertyInfos.h"
#include "halvex/tools/reference/PropertyPartsOrder.h"
#include "halvex/tools/reference/PurposeList.h"
#include "halvex/tools/reference/RGBColorNames.h"
#include "halvex/tools/reference/RouteConnectInfos.h"
#include "halvex/tools/reference/RouteInfomationFormats.h"
#include "halvex/tools/reference/SharingSettings.h"
#include "halvex/tools/reference/SizeTable.h"
#include "halvex/tools/reference/SpotPartsComboBoxValue.h"
#include "halvex/tools/reference/SpotPartsTreeLanguage.h"
#include "halvex/tools/reference/StemTable.h"
#include "halvex/tools/reference/TilePatterns.h"
#include "halvex/tools/reference/ToolTipInfos.h"
#include "halvex/tools/reference/UBoltSizeTable.h"
#include "halvex/tools/reference/ValueLists.h"
#include "halvex/tools/reference/Widths.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "halvex/tools/usersettings/AutoHiddenLineSettings.h"
#include "halvex/tools/usersettings/HiddenLineSettings.h"
#include "halvex/tools/usersettings/InterferenceSettings.h"
#include "halvex/tools/usersettings/LightGaugeSteelSizeTable.h"
#include "halvex/tools/usersettings/MeasureStyleSettings.h"
#include "halvex/tools/usersettings/OSnapSettings.h"
#include "halvex/tools/usersettings/PartsSearchSettings.h"
#include "halvex/tools/usersettings/ShadingSettings.h"
#include "halvex/tools/usersettings/SleeveOuterDiameterSettings.h"
#include "halvex/tools/usersettings/SleeveSettings.h"
#include "halvex/tools/usersettings/SteelSizeTable.h"
#include "halvex/tools/usersettings/TextFormatSettings.h"
#include "halvex/tools/usersettings/WeightSettings.h"

namespace Halvex::Application::Detail {

// Defaults matter here: the reset assigns a freshly constructed FacadeData, so a new field returns
// to whatever initializer it is given in this struct. A field without an initializer is fine for a
// shared pointer, which starts null, but a plain number or flag needs one.
struct FacadeFields {
  // Set at the end of Application::Initialize.
  std::shared_ptr<Tools::MainForm> mainForm;
  // Stored together with mainForm by SetHostWindow, which overwrites both, so passing null for one
  // of them forgets it.
  std::shared_ptr<Tools::FormManager> formManager;

  // Cleared when electric mode is switched on. Setting it does not clear electricMode, so both can
  // be true, and ModeIndex then reports the electric mode.
  bool planMode = false;
  // Also decides whether CommandInfos() returns electricCommandInfos or commandInfos.
  bool electricMode = false;
  // Not consulted by ValueLists(): the overload without an argument returns the EN lists, and the
  // other one takes the language from its caller.
  Tools::SpotPartsTreeLanguage spotPartsTreeLanguage = Tools::SpotPartsTreeLanguage::English;

  // Created by Load, in its order.
  std::shared_ptr<Tools::Colors> colors;
  // Has the same type as colors, so the compiler will not notice if the two are mixed up.
  std::shared_ptr<Tools::Colors> blackBackColors;
  std::shared_ptr<Tools::Widths> widths;
  std::shared_ptr<Tools::Patterns> patterns;
  std::shared_ptr<Tools::HatchStyles> hatchStyles;
  std::shared_ptr<Tools::TilePatterns> tilePatterns;
  // Script looks up its wait and default cursors here and leaves the cursor alone while this is
  // null.
  std::shared_ptr<Tools::Cursors> cursors;
  std::shared_ptr<impSmallImages> smallImages;
  std::shared_ptr<impLargeImages> largeImages;
  std::shared_ptr<impOtherImages> otherImages;
  std::shared_ptr<Tools::RGBColorNames> rgbColorNames;
  // Also the fallback of ValueLists(language) for a language that is neither English nor Chinese.
  std::shared_ptr<Tools::ValueLists> valueLists_JP;
  std::shared_ptr<Tools::ValueLists> valueLists_CN;
  // The lists that ViewSettings reads its "View" entries from; while this is null, no view name
  // can be resolved to angles.
  std::shared_ptr<Tools::ValueLists> valueLists_EN;
  // A general settings store rather than a type of its own, like defaultLayerNames and
  // temporaryParameters, so only the field name tells these apart.
  std::shared_ptr<Tools::SettingsProvider> names;
  std::shared_ptr<Tools::SettingsProvider> defaultLayerNames;
  std::shared_ptr<Tools::EntityInfos> entityInfos;
  std::shared_ptr<Tools::PropertyInfos> propertyInfos;
  std::shared_ptr<Tools::PropertyPartsOrder> propertyPartsOrder;
  // Used by CommandInfos() whenever electric mode is off, in plan mode too.
  std::shared_ptr<Tools::CommandInfos> commandInfos;
  std::shared_ptr<Tools::CommandInfos> electricCommandInfos;
  std::shared_ptr<Tools::ToolTipInfos> toolTipInfos;
  std::shared_ptr<Tools::PurposeList> purposeList;
  // Three separate tables of one type; each has its own accessor, and no code here falls back from
  // one to another.
  std::shared_ptr<Tools::SizeTable> sizeTable;
  std::shared_ptr<Tools::SizeTable> sizeTableM;
  std::shared_ptr<Tools::SizeTable> sizeTableM2;
  std::shared_ptr<Tools::RouteInfomationFormats> routeInfomationFormats;
  std::shared_ptr<Tools::CalculationTables> calculationTables;
  std::shared_ptr<Tools::EntityTypeOpacitySetting> entityTypeOpacitySetting;
  // Handed out by TemporaryParameters() only while no script runs; during a script
  // temporaryParametersForScript takes its place, so this store keeps its contents.
  std::shared_ptr<Tools::SettingsProvider> temporaryParameters;
  std::shared_ptr<Tools::IfcEntityInfosDic> ifcEntityInfosDic;
  std::shared_ptr<Tools::UBoltSizeTable> uBoltSizeTable;
  std::shared_ptr<Tools::PartAttributeJudgeTable> partAttributeJudgeTable;
  std::shared_ptr<Tools::DebugFlags> debugFlags;
  std::shared_ptr<Tools::WeightSettings> customSizeDefaultWeightSettings;
  std::shared_ptr<Tools::SteelSizeTable> steelSizeTable;
  std::shared_ptr<Tools::LightGaugeSteelSizeTable> lightGaugeSteelSizeTable;
  std::shared_ptr<Tools::ShadingSettings> shadingSettings;
  std::shared_ptr<Tools::HiddenLineSettings> hiddenLineSettings;
  std::shared_ptr<Tools::AutoHiddenLineSettings> aroundViewAutoHiddenLineSettings;
  std::shared_ptr<Tools::InterferenceSettings> interferenceSettings;
  std::shared_ptr<Tools::PartsSearchSettings> partsSearchSettings;
  std::shared_ptr<Tools::SleeveSettings> sleeveSettings;
  // Singular here, but its accessor is TextFormatSettings().
  std::shared_ptr<Tools::TextFormatSettings> textFormatSetting;
  std::shared_ptr<Tools::MeasureStyleSettings> measureStyleSettings;
  std::shared_ptr<Tools::OSnapSettings> oSnapSettings;
  std::shared_ptr<Tools::SleeveOuterDiameterSettings> sleeveOuterDiameterSettings;
  std::shared_ptr<Tools::StemTable> stemTable;
  std::shared_ptr<Tools::SharingSettings> sharingSettings;

  // Stand-ins for the parameter stores while a script runs; made on first use.
  std::shared_ptr<Tools::SettingsProvider> parametersForScript;
  // Starts empty, whereas parametersForScript is loaded from the default files. Both are dropped
  // when a script is loaded and when its infos are cleared, so values do not carry over from one
  // script to the next.
  std::shared_ptr<Tools::SettingsProvider> temporaryParametersForScript;

  // Loaded on first use; Load leaves them alone.
  std::shared_ptr<Tools::CEQPurposeList> ceqPurposeList;
  std::shared_ptr<Tools::RouteConnectInfos> routeConnectInfos;
  std::shared_ptr<Tools::AggregateInfos> aggregateInfos;
  std::shared_ptr<Tools::AggregateFiles> aggregateFiles;
  std::shared_ptr<Tools::InternetInfos> internetInfos;
  std::shared_ptr<Tools::NotifyUpdateInfo> notifyUpdateInfo;
  std::shared_ptr<Tools::LayersInitialInfo> layersInitialInfo;
  // A settings store, not a second LayersInitialInfo, so it cannot stand in for the field above.
  std::shared_ptr<Tools::SettingsProvider> layersInitialInfoForSpotParts;
  std::shared_ptr<Tools::DesignSymbolConvertTable> designSymbolConvertTable;
  std::shared_ptr<Tools::SpotPartsComboBoxValue> spotPartsComboBoxValue;
};

}  // namespace Halvex::Application::Detail
