// GetData, SetData and GetDefaultData: the settings snapshot a settings dialog edits.

#include <memory>
#include <string>

#include "application/settings/DirectKeys.h"
#include "application/settings/DocumentItems.h"
#include "application/settings/FileNames.h"
#include "application/settings/LanguageMarks.h"
#include "application/settings/LoadRules.h"
#include "application/settings/LocalSettingsState.h"
#include "application/settings/SharingItems.h"
#include "application/settings/WorkbookTransfer.h"
#include "halvex/application/settings/PrintPens.h"
#include "halvex/application/core/ReferenceData.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/tools/io/SectionFileWriter.h"

namespace Halvex::Application {

namespace {

namespace F = Detail::FileNames;
using Detail::LoadUser;
using Detail::SaveTo;

// The return type follows the object's own Clone, so one template serves every settings class. A
// live object that is null gives a null field in the snapshot, which SetData later skips.
template <class T>
auto CloneOf(const std::shared_ptr<T>& live) -> decltype(live->Clone()) {
  return live ? live->Clone() : nullptr;
}

// Copies the contents and keeps the live object itself, so pointers handed out by the getters see
// the new values. If either side is null nothing happens: a field missing from the snapshot leaves
// the live settings as they are.
template <class T>
void TakeOver(const std::shared_ptr<T>& live, const std::shared_ptr<T>& snapshot) {
  if (live && snapshot) live->Copy(*snapshot);
}

// Null means "not part of this snapshot": the user's file then stays as it is.
template <class T>
void WriteUser(const std::shared_ptr<T>& object, const char* name) {
  if (object) SaveTo(*object, Directories::LocalDataFiles() + name);
}

// The print pen sets as the facade makes them. Their user files are first checked here, so
// that an unreadable one is set aside before the snapshot's sets can be written over it.
void ReadPrintPens(Tools::LocalSettingsData& data) {
  const std::string user = Directories::LocalDataFiles();
  // The probes are thrown away and their results ignored; only what the guarded load does with an
  // unreadable file matters here.
  Tools::PrintPenWidths widthsProbe;
  LoadUser(widthsProbe, user + F::PrintPenWidths);
  Tools::PrintPenColors colorsProbe;
  LoadUser(colorsProbe, user + F::PrintPenColors);
  CreatePrintPenSetings(data.PrintPenWidths, data.PrintPenColors);
}

// Reads the installation's list first and the user's file into the same object after it. The flag
// passed to Load tells the two apart: true for the installation, false for the user. A null
// userName stops after the first step, which is how GetDefaultData gets a list without user
// entries.
template <class List>
std::shared_ptr<List> ReadList(const char* installationName, const char* userName) {
  auto list = std::make_shared<List>();
  (void)list->Load(Directories::Files() + installationName, true);
  if (userName) {
    const std::string path = Directories::LocalDataFiles() + userName;
    // Only the user's file is guarded, since it is the one SetData writes back.
    Detail::LoadGuarded(path, [&] { return list->Load(path, false); });
  }
  return list;
}

// Never returns null. The result of the read is ignored, so a file that cannot be read does not
// stop the snapshot.
std::shared_ptr<Tools::MemoryStream> DefaultWorkbookBytes(const char* name) {
  auto stream = std::make_shared<Tools::MemoryStream>();
  (void)Tools::SectionFileWriter::WriteFile(*stream, Directories::DefaultLocalDataFiles() + name);
  return stream;
}

}  // namespace

// Builds a snapshot that can be edited without touching the live settings; SetData brings it back.
// Its parts come from two places: clones of the objects Load created, and files read anew for
// settings that have no live object. sharingMode matters only for the sharing items.
std::shared_ptr<Tools::LocalSettingsData> LocalSettingsData::GetData(bool sharingMode) {
  // 1. The store holds the current static settings.
  FromStatic();
  // FromStatic has to come before the store is cloned; otherwise option changes made since the
  // last transfer would be missing from the snapshot, and SetData would bring the older values
  // back.
  const Detail::LocalSettingsFields& s = Detail::LocalSettingsState();

  // 2. Clones of the live document and the user's bars.
  auto data = std::make_shared<Tools::LocalSettingsData>();
  data->LocalSettings = CloneOf(s.settings);
  data->ShortcutKeys = CloneOf(s.shortcutKeys);
  // Uses CloneNone instead of CloneOf; SetData answers with the matching CopyNone.
  if (s.contextMenuInfos) data->ContextMenuInfos = s.contextMenuInfos->CloneNone();
  // The tool bar and the ribbon have no live object in the state, so they are read from the user's
  // files here and written straight back to them in SetData.
  data->QuickAccessToolBarInfo = Detail::ReadUser<Tools::ToolBarInfo>(F::QuickAccessToolBarInfo);
  data->CustomRibbonInfo = Detail::ReadUser<Tools::RibbonInfo>(F::CustomRibbonInfo);
  data->SystemColors = CloneOf(s.systemColors);
  data->PipeInsertLengthSettings = CloneOf(s.pipeInsertLengthSettings);
  data->CutLengthSettings = CloneOf(s.cutLengthSettings);
  data->WeightSettings = CloneOf(s.weightSettings);
  data->DestinationSettings = CloneOf(s.destinationSettings);
  data->WeldDBSettings = CloneOf(s.weldDBSettings);
  data->FlareDBSettings = CloneOf(s.flareDBSettings);
  data->GroovingDBSettings = CloneOf(s.groovingDBSettings);
  data->ExpansionDBSettings = CloneOf(s.expansionDBSettings);
  data->ClincherDBSettings = CloneOf(s.clincherDBSettings);
  data->BurringDBSettings = CloneOf(s.burringDBSettings);
  data->BendDBSettings = CloneOf(s.bendDBSettings);
  data->SupportIntervalSettings = CloneOf(s.supportIntervalSettings);

  // 3. The workbook bytes, never the live stream itself.
  if (s.supportSelectionTableStream) data->SupportSelectionTableStream = Detail::CopyWorkbook(*s.supportSelectionTableStream);

  // 4. and 5.
  data->RouteInformationSettings = CloneOf(s.routeInformationSettings);
  // These settings, too, are read from files at each call, so two snapshots can differ if a file
  // changed in between.
  Detail::ReadDocumentItems(*data);
  data->LiftingHeightSettingList =
      ReadList<Tools::LiftingHeightSettingList>(F::LiftingHeightInstallation, F::LiftingHeightUser);
  data->PressureLossCoefficientsSettingList =
      ReadList<Tools::PressureLossCoefficientsSettingList>(F::PressureLossInstallation, F::PressureLossUser);
  ReadPrintPens(*data);
  data->FloorHeightSetting = Detail::ReadUser<Tools::FloorHeightSetting>(F::FloorHeightSetting);

  // 6. and 7.
  Detail::ReadSharingItems(*data, sharingMode);
  // Comes last because fields still missing at this point would go without their mark.
  Detail::SetLanguageMarks(*data);
  return data;
}

bool LocalSettingsData::SetData(const Tools::LocalSettingsData& data, bool sharingMode, bool sharingSave) {
  Detail::LocalSettingsFields& s = Detail::LocalSettingsState();

  // 1. The document-level files.
  WriteUser(data.DatabaseSettings, F::DatabaseSettings);
  WriteUser(data.DocumentSettings, F::DocumentSettings);
  WriteUser(data.SingleLineSetting, F::SingleLineSetting);
  WriteUser(data.RefrigerantSizeSetting, F::RefrigerantSizeSetting);
  WriteUser(data.ArticleMarkSetting, F::ArticleMarkSetting);
  WriteUser(data.WiringMarkSetting, F::WiringMarkSetting);
  WriteUser(data.ConstructDivisionSetting, F::ConstructDivisionSetting);
  WriteUser(data.WiringHiddenLineSetting, F::WiringHiddenLineSetting);
  WriteUser(data.CustomPropertySettings, F::CustomPropertySettings);
  WriteUser(data.DocumentInfoPropertySettings, F::DocumentInfoPropertySettings);
  WriteUser(data.DrawingInfoPropertySettings, F::DrawingInfoPropertySettings);
  WriteUser(data.ZoneSetting, F::ZoneSetting);
  WriteUser(data.ElectricBoardTypeSetting, F::ElectricBoardTypeSetting);
  const std::shared_ptr<Tools::CalculationTables> tables = Application::CalculationTables();
  if (data.LiftingHeightSettingList) {
    WriteUser(data.LiftingHeightSettingList, F::LiftingHeightUser);
    const auto current = data.LiftingHeightSettingList->CurrentLiftingHeightSetting();
    if (tables && current) tables->SetSettings(*current);
  }
  if (data.PressureLossCoefficientsSettingList) {
    WriteUser(data.PressureLossCoefficientsSettingList, F::PressureLossUser);
    const auto current = data.PressureLossCoefficientsSettingList->CurrentPressureLossCoefficientsSetting();
    if (tables && current) tables->SetSettings(*current);
  }
  WriteUser(data.QuickAccessToolBarInfo, F::QuickAccessToolBarInfo);
  WriteUser(data.CustomRibbonInfo, F::CustomRibbonInfo);
  WriteUser(data.PrintPenWidths, F::PrintPenWidths);
  WriteUser(data.PrintPenColors, F::PrintPenColors);
  WriteUser(data.FloorHeightSetting, F::FloorHeightSetting);
  WriteUser(data.FilenameFormatSetting, F::FilenameFormatSetting);

  // 2. The sharing items only when asked to.
  if (sharingSave) Detail::WriteSharingItems(Detail::SharingItemsOf(data), sharingMode);

  // 3. The store: the snapshot's keys win, the others stay.
  if (data.LocalSettings && s.settings) {
    constexpr const char* kRemoveKey = Detail::DirectKeys::SubSetRemoveKey;
    if (data.LocalSettings->GetBoolean(kRemoveKey, false)) {
      s.settings->RemoveStartsWith("SubSetSettings.");
      data.LocalSettings->Remove(kRemoveKey);
    }
    s.settings->Copy(*data.LocalSettings);
  }

  // 4. The live companion objects.
  TakeOver(s.shortcutKeys, data.ShortcutKeys);
  if (s.contextMenuInfos && data.ContextMenuInfos) s.contextMenuInfos->CopyNone(*data.ContextMenuInfos);
  if (s.systemColors && data.SystemColors) s.systemColors->Copy(*data.SystemColors, false);
  TakeOver(s.pipeInsertLengthSettings, data.PipeInsertLengthSettings);
  TakeOver(s.cutLengthSettings, data.CutLengthSettings);
  TakeOver(s.weightSettings, data.WeightSettings);
  TakeOver(s.destinationSettings, data.DestinationSettings);
  TakeOver(s.weldDBSettings, data.WeldDBSettings);
  TakeOver(s.flareDBSettings, data.FlareDBSettings);
  TakeOver(s.groovingDBSettings, data.GroovingDBSettings);
  TakeOver(s.expansionDBSettings, data.ExpansionDBSettings);
  TakeOver(s.clincherDBSettings, data.ClincherDBSettings);
  TakeOver(s.bendDBSettings, data.BendDBSettings);
  TakeOver(s.burringDBSettings, data.BurringDBSettings);
  TakeOver(s.supportIntervalSettings, data.SupportIntervalSettings);

  // 5. The workbook, by way of a temporary file.
  if (data.SupportSelectionTableStream) {
    if (!s.supportSelectionTableStream) s.supportSelectionTableStream = std::make_shared<Tools::MemoryStream>();
    if (!s.supportSelectionTable) s.supportSelectionTable = std::make_shared<Tools::SupportSelectionTable>();
    Detail::TakeOverWorkbook(*data.SupportSelectionTableStream, *s.supportSelectionTableStream,
                             *s.supportSelectionTable);
  }

  // 6. to 8.
  TakeOver(s.routeInformationSettings, data.RouteInformationSettings);
  TakeOver(s.filenameFormatSetting, data.FilenameFormatSetting);
  ToStatic();
  return true;
}

// Builds a snapshot in the form SetData accepts, from the installation's and the default
// directory's files. It does not use the live settings state and changes nothing by itself: the
// defaults take effect only when the caller passes the result to SetData.
std::shared_ptr<Tools::LocalSettingsData> LocalSettingsData::GetDefaultData(bool languageAllReset) {
  const std::string files = Directories::Files();
  auto data = std::make_shared<Tools::LocalSettingsData>();

  data->LocalSettings = Detail::ReadDefaultStore(F::Settings);
  // Shortcut keys, context menus and system colours come from the installation directory, by the
  // same calls as in Load; for the colours the user's file is left out.
  data->ShortcutKeys = std::make_shared<Tools::ShortcutKeys>();
  (void)data->ShortcutKeys->LoadSystem(files + F::ShortcutKeysViewer);
  data->ContextMenuInfos = std::make_shared<Tools::ContextMenuInfos>();
  (void)data->ContextMenuInfos->Load(files + F::ContextMenuInfos);
  data->QuickAccessToolBarInfo = Detail::ReadDefault<Tools::ToolBarInfo>(F::QuickAccessToolBarInfo);
  data->CustomRibbonInfo = Detail::ReadDefault<Tools::RibbonInfo>(F::CustomRibbonInfo);
  data->SystemColors = std::make_shared<Tools::SystemColors>();
  (void)data->SystemColors->Initialize(files + F::SystemColorsDefinitions);
  data->PipeInsertLengthSettings = Detail::ReadDefault<Tools::PipeInsertLengthSettings>(F::PipeInsertLengthSettings);
  data->CutLengthSettings = Detail::ReadDefault<Tools::CutLengthSettings>(F::CutLengthSettings);
  data->WeightSettings = Detail::ReadDefault<Tools::WeightSettings>(F::WeightSettings);
  data->DestinationSettings = Detail::ReadDefault<Tools::DestinationSettings>(F::DestinationSettings);
  data->WeldDBSettings = Detail::ReadDefault<Tools::WeldDBSettings>(F::WeldDBSettings);
  data->FlareDBSettings = Detail::ReadDefault<Tools::FablicateDBSettings>(F::FlareDBSettings);
  data->GroovingDBSettings = Detail::ReadDefault<Tools::FablicateDBSettings>(F::GroovingDBSettings);
  data->ExpansionDBSettings = Detail::ReadDefault<Tools::FablicateDBSettings>(F::ExpansionDBSettings);
  data->ClincherDBSettings = Detail::ReadDefault<Tools::FablicateDBSettings>(F::ClincherDBSettings);
  data->BurringDBSettings = Detail::ReadDefault<Tools::FablicateDBSettings>(F::BurringDBSettings);
  data->BendDBSettings = Detail::ReadDefault<Tools::FablicateDBSettings>(F::BendDBSettings);
  data->SupportIntervalSettings = Detail::ReadDefault<Tools::SupportIntervalSettings>(F::SupportIntervalSettings);
  // Only the bytes are supplied; the table itself is built when SetData takes the workbook over.
  data->SupportSelectionTableStream = DefaultWorkbookBytes(F::SupportSelectionTable);
  data->RouteInformationSettings =
      Detail::ReadDefault<Tools::RouteInformationLocalSettings>(F::RouteInformationSettings);

  data->DatabaseSettings = Detail::ReadDefaultStore(F::DatabaseSettings);
  data->DocumentSettings = Detail::ReadDefaultStore(F::DocumentSettings);
  data->SingleLineSetting = Detail::ReadDefault<Tools::SingleLineSetting>(F::SingleLineSetting);
  data->RefrigerantSizeSetting = Detail::ReadDefault<Tools::RefrigerantSizeSetting>(F::RefrigerantSizeSetting);
  data->WiringMarkSetting = Detail::ReadDefault<Tools::WiringMarkSetting>(F::WiringMarkSetting);
  data->WiringHiddenLineSetting = Detail::ReadDefault<Tools::WiringHiddenLineSetting>(F::WiringHiddenLineSetting);
  data->ConstructDivisionSetting = Detail::ReadDefault<Tools::ConstructDivisionSetting>(F::ConstructDivisionSetting);
  data->CustomPropertySettings = Detail::ReadDefault<Tools::CustomPropertySettings>(F::CustomPropertySettings);
  data->DocumentInfoPropertySettings =
      Detail::ReadDefault<Tools::CustomPropertySettings>(F::DocumentInfoPropertySettings);
  data->DrawingInfoPropertySettings =
      Detail::ReadDefault<Tools::CustomPropertySettings>(F::DrawingInfoPropertySettings);
  data->ArticleMarkSetting = Detail::ReadDefault<Tools::ArticleMarkSetting>(F::ArticleMarkSetting);
  data->ZoneSetting = Detail::ReadDefault<Tools::ZoneSetting>(F::ZoneSetting);
  data->ElectricBoardTypeSetting = Detail::ReadDefault<Tools::ElectricBoardTypeSetting>(F::ElectricBoardTypeSetting);
  // The null user name keeps the user's own entries out of the list.
  data->LiftingHeightSettingList = ReadList<Tools::LiftingHeightSettingList>(F::LiftingHeightInstallation, nullptr);
  data->PressureLossCoefficientsSettingList =
      ReadList<Tools::PressureLossCoefficientsSettingList>(F::PressureLossInstallation, nullptr);
  data->PrintPenWidths = Detail::ReadDefault<Tools::PrintPenWidths>(F::PrintPenWidths);
  // No file is read for the colours, in line with CreatePrintPenSetings, which has no default file
  // for them either.
  data->PrintPenColors = std::make_shared<Tools::PrintPenColors>();
  data->FloorHeightSetting = Detail::ReadDefault<Tools::FloorHeightSetting>(F::FloorHeightSetting);

  data->LayoutCreateItems = Detail::ReadDefault<Tools::LayoutCreateItems>(F::LayoutCreateItems);
  data->LayerCreateItems = Detail::ReadDefault<Tools::LayerCreateItems>(F::LayerCreateItems);
  data->PurposeCreateItem = Detail::ReadDefault<Tools::PurposeCreateItem>(F::PurposeCreateItem);
  data->PartsSubSetCreateItem = Detail::ReadDefault<Tools::PartsSubSetCreateItem>(F::PartsSubSetCreateItem);
  // The connections live in a file of their own, so the item gets a new store first and the file
  // is then read into it.
  data->PartsSubSetCreateItem->DifferentConnections = std::make_shared<Tools::SettingsProvider>();
  Detail::LoadDefault(*data->PartsSubSetCreateItem->DifferentConnections, F::DifferentConnections);
  data->CustomPatterns = Detail::ReadDefault<Tools::CustomPatterns>(F::CustomPatterns);

  // The export definitions are checked against the entity informations of the last load.
  std::shared_ptr<Tools::EntityInfos> entityInfos = Application::EntityInfos();
  // Before a load there are no entity informations; an empty set stands in because readExport
  // dereferences the pointer.
  if (!entityInfos) entityInfos = std::make_shared<Tools::EntityInfos>();
  const std::string defaults = Directories::DefaultLocalDataFiles();
  // Export definitions need the entity informations as a second argument to Load, which
  // ReadDefault does not pass. The result of Load is ignored, so a missing file still gives an
  // object and never null.
  const auto readExport = [&](const char* name) {
    auto settings = std::make_shared<Tools::PropertyExportSettings>();
    (void)settings->Load(defaults + name, *entityInfos);
    return settings;
  };
  data->PropertyExportSettings = readExport(F::PropertyExport);
  data->PropertyImportSettings = Detail::ReadDefault<Tools::PropertyImportSettings>(F::PropertyImport);
  data->LinkedChartSettings = std::make_shared<Tools::LinkedChartSettings>();
  (void)data->LinkedChartSettings->Read(defaults + F::LinkedChartSettings);
  // Starts as a new object; no default file is read for it here.
  data->DataLinkSettings = std::make_shared<Tools::DataLinkSettings>();
  data->SpiderPlusImportSettings = Detail::ReadDefault<Tools::PropertyImportSettings>(F::SpiderPlusImport);
  data->SpiderPlusImportJSONForIlluminanceSettings =
      Detail::ReadDefault<Tools::PropertyImportSettings>(F::SpiderPlusImportJSON);
  data->SpiderPlusImportJSONForPressureSettings =
      Detail::ReadDefault<Tools::PropertyImportSettings>(F::SpiderPlusImportJSONForPressure);
  data->CheXImportSettings = Detail::ReadDefault<Tools::PropertyImportSettings>(F::CheXImport);
  data->CheXExportSettings = readExport(F::CheXExport);
  data->ANDPADExportSettings = readExport(F::ANDPADExport);
  data->SmokeExhaustDiffuserSelectionTableStream = DefaultWorkbookBytes(F::SmokeExhaustDiffuserSelectionTable);

  // Only on request, and after all fields are filled, since the marks go to the objects present at
  // that moment. Without it the snapshot does not claim to cover all three languages.
  if (languageAllReset) Detail::SetLanguageMarks(*data);
  return data;
}

}  // namespace Halvex::Application
