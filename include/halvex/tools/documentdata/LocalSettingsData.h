/*
 * Bundles separate settings objects into one value that holds nothing but shared pointers;
 * reading, writing and checking stay with the types pointed to. A producer fills the fields and a
 * consumer tests each for null before using it. Copying the bundle copies the pointers only, so an
 * edit made through one copy shows in the other, and an independent snapshot needs every object
 * cloned. Some contents depend on each other across fields: the rules in ArticleMarkSetting refer
 * to divisions by the codes kept in ConstructDivisionSetting.
 */
#pragma once
// A settings snapshot: a detached copy of the user's local settings document, the user's
// document-level settings files and the sharing items, as a settings dialog edits it and as
// it is applied again. A plain object of public fields; a new one holds nothing (every field
// null), and a field its producer does not fill stays null. Whoever receives a snapshot owns
// it and everything in it.

#include <memory>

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
#include "halvex/tools/io/MemoryStream.h"
#include "halvex/tools/reference/PrintPenColors.h"
#include "halvex/tools/reference/PrintPenWidths.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "halvex/tools/usersettings/ContextMenuInfos.h"
#include "halvex/tools/usersettings/CutLengthSettings.h"
#include "halvex/tools/usersettings/DestinationSettings.h"
#include "halvex/tools/usersettings/FablicateDBSettings.h"
#include "halvex/tools/usersettings/FilenameFormatSetting.h"
#include "halvex/tools/usersettings/FloorHeightSetting.h"
#include "halvex/tools/usersettings/PipeInsertLengthSettings.h"
#include "halvex/tools/usersettings/RouteInformationLocalSettings.h"
#include "halvex/tools/usersettings/ShortcutKeys.h"
#include "halvex/tools/usersettings/SupportIntervalSettings.h"
#include "halvex/tools/usersettings/SystemColors.h"
#include "halvex/tools/usersettings/WeightSettings.h"
#include "halvex/tools/usersettings/WeldDBSettings.h"

namespace Halvex::Tools {

// Types are written qualified because most fields carry their type's name.
class LocalSettingsData {
 public:
  // Declaring this constructor, even as defaulted, means the class is not an aggregate in C++20,
  // so a snapshot is filled by assigning fields by name, not by a braced list in field order.
  LocalSettingsData() = default;

  // The local settings store and its companion objects.
  std::shared_ptr<Tools::SettingsProvider> LocalSettings;
  // From here on the plain name means the field, which hides the type of the same name inside the
  // class; without the qualifier the declaration would not compile.
  std::shared_ptr<Tools::ShortcutKeys> ShortcutKeys;
  std::shared_ptr<Tools::ContextMenuInfos> ContextMenuInfos;
  std::shared_ptr<Tools::ToolBarInfo> QuickAccessToolBarInfo;
  std::shared_ptr<Tools::RibbonInfo> CustomRibbonInfo;
  std::shared_ptr<Tools::SystemColors> SystemColors;
  std::shared_ptr<Tools::PipeInsertLengthSettings> PipeInsertLengthSettings;
  std::shared_ptr<Tools::CutLengthSettings> CutLengthSettings;
  std::shared_ptr<Tools::WeightSettings> WeightSettings;
  std::shared_ptr<Tools::DestinationSettings> DestinationSettings;
  std::shared_ptr<Tools::WeldDBSettings> WeldDBSettings;
  // Six fields from here to BendDBSettings share one type, so the compiler does not notice when
  // two of them are swapped; only the field name tells them apart.
  std::shared_ptr<Tools::FablicateDBSettings> FlareDBSettings;
  std::shared_ptr<Tools::FablicateDBSettings> GroovingDBSettings;
  std::shared_ptr<Tools::FablicateDBSettings> ExpansionDBSettings;
  std::shared_ptr<Tools::FablicateDBSettings> ClincherDBSettings;
  std::shared_ptr<Tools::FablicateDBSettings> BurringDBSettings;
  std::shared_ptr<Tools::FablicateDBSettings> BendDBSettings;
  std::shared_ptr<Tools::SupportIntervalSettings> SupportIntervalSettings;
  // The bytes of the support selection workbook (".xlsx").
  std::shared_ptr<Tools::MemoryStream> SupportSelectionTableStream;
  std::shared_ptr<Tools::RouteInformationLocalSettings> RouteInformationSettings;

  // Document-level settings.
  std::shared_ptr<Tools::SettingsProvider> DatabaseSettings;
  std::shared_ptr<Tools::SettingsProvider> DocumentSettings;
  std::shared_ptr<Tools::SingleLineSetting> SingleLineSetting;
  std::shared_ptr<Tools::RefrigerantSizeSetting> RefrigerantSizeSetting;
  std::shared_ptr<Tools::WiringMarkSetting> WiringMarkSetting;
  std::shared_ptr<Tools::WiringHiddenLineSetting> WiringHiddenLineSetting;
  std::shared_ptr<Tools::ConstructDivisionSetting> ConstructDivisionSetting;
  // Here and in the next two fields, a property's DefaultValue must stay empty or valid for its
  // Type. Changing a Boolean with default "true" to Number therefore needs a new default as well.
  std::shared_ptr<Tools::CustomPropertySettings> CustomPropertySettings;
  std::shared_ptr<Tools::CustomPropertySettings> DocumentInfoPropertySettings;
  std::shared_ptr<Tools::CustomPropertySettings> DrawingInfoPropertySettings;
  // For a file below version 5, convert the divisions first, since Convert looks up their codes: a
  // rule holding "Plumbing" becomes "P" only once that division has the code "P". Equality ignores
  // LoadVersion, so it cannot tell whether a conversion is due.
  std::shared_ptr<Tools::ArticleMarkSetting> ArticleMarkSetting;
  std::shared_ptr<Tools::ZoneSetting> ZoneSetting;
  std::shared_ptr<Tools::ElectricBoardTypeSetting> ElectricBoardTypeSetting;
  // Loading adds entries to the list, so start from a fresh object when reading again. Edits to
  // entries marked FromInstallation are lost on Save.
  std::shared_ptr<Tools::LiftingHeightSettingList> LiftingHeightSettingList;
  std::shared_ptr<Tools::PressureLossCoefficientsSettingList> PressureLossCoefficientsSettingList;
  std::shared_ptr<Tools::PrintPenWidths> PrintPenWidths;
  std::shared_ptr<Tools::PrintPenColors> PrintPenColors;
  std::shared_ptr<Tools::FloorHeightSetting> FloorHeightSetting;

  // Sharing items.
  std::shared_ptr<Tools::LayoutCreateItems> LayoutCreateItems;
  // SelectedIndex is a position, not a name, so adjust it when removing sets, as with the layouts
  // above. With three sets and index 2, removing the first leaves indexes 0 and 1, and SelectedSet
  // returns null.
  std::shared_ptr<Tools::LayerCreateItems> LayerCreateItems;
  std::shared_ptr<Tools::PurposeCreateItem> PurposeCreateItem;
  std::shared_ptr<Tools::PartsSubSetCreateItem> PartsSubSetCreateItem;
  std::shared_ptr<Tools::CustomPatterns> CustomPatterns;

  std::shared_ptr<Tools::FilenameFormatSetting> FilenameFormatSetting;

  // Import and export definitions.
  std::shared_ptr<Tools::PropertyExportSettings> PropertyExportSettings;
  std::shared_ptr<Tools::PropertyImportSettings> PropertyImportSettings;
  // A failed Read leaves the earlier charts in place, so check its result before treating the
  // contents as the file's.
  std::shared_ptr<Tools::LinkedChartSettings> LinkedChartSettings;
  std::shared_ptr<Tools::DataLinkSettings> DataLinkSettings;
  std::shared_ptr<Tools::PropertyImportSettings> SpiderPlusImportSettings;
  std::shared_ptr<Tools::PropertyImportSettings> SpiderPlusImportJSONForIlluminanceSettings;
  std::shared_ptr<Tools::PropertyImportSettings> SpiderPlusImportJSONForPressureSettings;
  std::shared_ptr<Tools::PropertyImportSettings> CheXImportSettings;
  std::shared_ptr<Tools::PropertyExportSettings> CheXExportSettings;
  std::shared_ptr<Tools::PropertyExportSettings> ANDPADExportSettings;
  // The bytes of the smoke exhaust diffuser selection workbook (".xlsx").
  std::shared_ptr<Tools::MemoryStream> SmokeExhaustDiffuserSelectionTableStream;
};

}  // namespace Halvex::Tools
