// Load and Save of the local settings document.

#include <memory>
#include <string>
#include <system_error>

#include "application/settings/DirectKeys.h"
#include "application/settings/FileNames.h"
#include "application/settings/LoadRules.h"
#include "application/settings/LocalSettingsState.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/application/platform/DpiHelper.h"
#include "halvex/tools/io/SectionFileReader.h"
#include "halvex/os/FileReplacement.h"
#include "halvex/os/FileSystem.h"

namespace Halvex::Application {

namespace {

namespace F = Detail::FileNames;
using Detail::LoadFallback;
using Detail::LoadUser;
using Detail::SaveTo;

constexpr const char* kVersionKey = Detail::DirectKeys::VersionKey;

// Bindings that older settings versions lacked; each is made only where the key is free.
struct FreeKeyBinding {
  const char* key;
  const char* command;
};
constexpr FreeKeyBinding kFreeKeyBindings[] = {
    {"Shift+Up", "Child.PrevLayoutGroup"},
    {"Shift+Down", "Child.NextLayoutGroup"},
    {"Shift+Left", "Child.PrevLayout"},
    {"Shift+Right", "Child.NextLayout"},
};

void Migrate(Tools::SettingsProvider& settings, Tools::ShortcutKeys& keys) {
  // Unsigned comparison: a missing key reads 0.
  if (settings.UInt32(kVersionKey) >= LocalSettingsData::CurrentVersion) return;
  if (keys.Item("F4") == "Cmd.Facility.PartsSubSetConfigure") keys.SetItem("F4", "Child.ZoomBar");
  for (const FreeKeyBinding& binding : kFreeKeyBindings)
    if (keys.Item(binding.key).empty()) keys.SetItem(binding.key, binding.command);
  settings.SetUInt32(kVersionKey, LocalSettingsData::CurrentVersion);
}

// The workbook from the user's file, else the default one, with the bytes of the file the
// table was read from: each file is read once, and the stream takes the very bytes the table
// was read from.
void LoadSupportSelectionTable(Tools::SupportSelectionTable& table, Tools::MemoryStream& stream) {
  const std::string user = Directories::LocalDataFiles() + F::SupportSelectionTable;
  const bool fromUser = Detail::LoadGuardedBytes(user, [&](std::string& bytes) {
    if (!table.LoadBytes(bytes)) return false;
    stream = Tools::MemoryStream(bytes);
    return true;
  });
  if (fromUser) return;
  const std::string fallback = Directories::DefaultLocalDataFiles() + F::SupportSelectionTable;
  std::string bytes;
  try {
    if (!OS::ReadFileIfPresent(fallback, bytes)) return;
  } catch (const std::system_error&) {
    return;  // no workbook to keep: the stream stays empty
  }
  // The installation's own workbook: one it cannot read leaves the table empty, as a missing
  // one does; the user has nothing there to lose or be told of.
  (void)table.LoadBytes(bytes);
  stream = Tools::MemoryStream(bytes);
}

}  // namespace

void LocalSettingsData::Load() {
  Detail::LocalSettingsFields& s = Detail::LocalSettingsState();
  const std::string files = Directories::Files();
  const std::string defaults = Directories::DefaultLocalDataFiles();
  const std::string user = Directories::LocalDataFiles();

  // 1. Everything anew; what a previous Load held is dropped.
  s = Detail::LocalSettingsFields{};
  s.settings = std::make_shared<Tools::SettingsProvider>(static_cast<int32_t>(DpiHelper::DeviceDpi()));
  s.shortcutKeys = std::make_shared<Tools::ShortcutKeys>();
  s.contextMenuInfos = std::make_shared<Tools::ContextMenuInfos>();
  s.systemColors = std::make_shared<Tools::SystemColors>();
  s.pipeInsertLengthSettings = std::make_shared<Tools::PipeInsertLengthSettings>();
  s.cutLengthSettings = std::make_shared<Tools::CutLengthSettings>();
  s.weightSettings = std::make_shared<Tools::WeightSettings>();
  s.destinationSettings = std::make_shared<Tools::DestinationSettings>();
  s.supportSelectionTable = std::make_shared<Tools::SupportSelectionTable>();
  s.routeInformationSettings = std::make_shared<Tools::RouteInformationLocalSettings>();
  s.filenameFormatSetting = std::make_shared<Tools::FilenameFormatSetting>();
  s.weldDBSettings = std::make_shared<Tools::WeldDBSettings>();
  s.flareDBSettings = std::make_shared<Tools::FablicateDBSettings>();
  s.groovingDBSettings = std::make_shared<Tools::FablicateDBSettings>();
  s.expansionDBSettings = std::make_shared<Tools::FablicateDBSettings>();
  s.clincherDBSettings = std::make_shared<Tools::FablicateDBSettings>();
  s.burringDBSettings = std::make_shared<Tools::FablicateDBSettings>();
  s.bendDBSettings = std::make_shared<Tools::FablicateDBSettings>();
  s.supportIntervalSettings = std::make_shared<Tools::SupportIntervalSettings>();

  // 2. Defaults without their version, then the user's keys over them.
  (void)s.settings->Load(defaults + F::Settings);
  s.settings->Remove(kVersionKey);
  LoadUser(*s.settings, user + F::Settings);

  // 3. The companion objects.
  (void)s.shortcutKeys->LoadSystem(files + F::ShortcutKeysViewer);
  (void)s.contextMenuInfos->Load(files + F::ContextMenuInfos);
  (void)s.systemColors->Initialize(files + F::SystemColorsDefinitions);
  LoadUser(*s.systemColors, user + F::SystemColors);
  LoadUser(*s.pipeInsertLengthSettings, user + F::PipeInsertLengthSettings);
  LoadUser(*s.cutLengthSettings, user + F::CutLengthSettings);
  LoadUser(*s.weightSettings, user + F::WeightSettings);
  LoadUser(*s.destinationSettings, user + F::DestinationSettings);
  LoadFallback(*s.weldDBSettings, F::WeldDBSettings);
  LoadFallback(*s.flareDBSettings, F::FlareDBSettings);
  LoadFallback(*s.expansionDBSettings, F::ExpansionDBSettings);
  LoadFallback(*s.groovingDBSettings, F::GroovingDBSettings);
  LoadFallback(*s.clincherDBSettings, F::ClincherDBSettings);
  LoadFallback(*s.bendDBSettings, F::BendDBSettings);
  LoadFallback(*s.burringDBSettings, F::BurringDBSettings);
  LoadFallback(*s.supportIntervalSettings, F::SupportIntervalSettings);
  s.supportSelectionTableStream = std::make_shared<Tools::MemoryStream>();
  LoadSupportSelectionTable(*s.supportSelectionTable, *s.supportSelectionTableStream);
  // The route information always starts from the installation's defaults.
  (void)s.routeInformationSettings->Load(defaults + F::RouteInformationSettings);
  // Save always writes the filename format; reading it back keeps what the user set in an
  // earlier run from being replaced by an empty format at the next shut-down.
  LoadUser(*s.filenameFormatSetting, user + F::FilenameFormatSetting);

  // 4. Settings of older versions.
  Migrate(*s.settings, *s.shortcutKeys);
}

void LocalSettingsData::Save() {
  const Detail::LocalSettingsFields& s = Detail::LocalSettingsState();
  const std::string user = Directories::LocalDataFiles();
  // The files are replaced one by one, each flushed, and the folder's entries flushed once
  // for all of them when the last is written.
  const OS::FolderFlushBatch batch;
  if (s.settings) SaveTo(*s.settings, user + F::Settings);
  if (s.systemColors) SaveTo(*s.systemColors, user + F::SystemColors);
  if (s.pipeInsertLengthSettings) SaveTo(*s.pipeInsertLengthSettings, user + F::PipeInsertLengthSettings);
  if (s.cutLengthSettings) SaveTo(*s.cutLengthSettings, user + F::CutLengthSettings);
  if (s.weightSettings) SaveTo(*s.weightSettings, user + F::WeightSettings);
  if (s.destinationSettings) SaveTo(*s.destinationSettings, user + F::DestinationSettings);
  if (s.weldDBSettings) SaveTo(*s.weldDBSettings, user + F::WeldDBSettings);
  if (s.flareDBSettings) SaveTo(*s.flareDBSettings, user + F::FlareDBSettings);
  if (s.groovingDBSettings) SaveTo(*s.groovingDBSettings, user + F::GroovingDBSettings);
  if (s.expansionDBSettings) SaveTo(*s.expansionDBSettings, user + F::ExpansionDBSettings);
  if (s.clincherDBSettings) SaveTo(*s.clincherDBSettings, user + F::ClincherDBSettings);
  if (s.burringDBSettings) SaveTo(*s.burringDBSettings, user + F::BurringDBSettings);
  if (s.bendDBSettings) SaveTo(*s.bendDBSettings, user + F::BendDBSettings);
  if (s.supportIntervalSettings) SaveTo(*s.supportIntervalSettings, user + F::SupportIntervalSettings);
  // An empty stream means no workbook was found anywhere; writing it would leave a file that
  // is no workbook at all in the user's folder.
  if (s.supportSelectionTableStream && s.supportSelectionTableStream->Length() > 0) {
    const std::string path = user + F::SupportSelectionTable;
    Detail::SaveGuarded(path, [&](std::string&) {
      s.supportSelectionTableStream->SetPosition(0);
      return Tools::SectionFileReader::ReadFile(*s.supportSelectionTableStream, path);
    });
  }
  if (s.routeInformationSettings) SaveTo(*s.routeInformationSettings, user + F::RouteInformationSettings);
  if (s.filenameFormatSetting) SaveTo(*s.filenameFormatSetting, user + F::FilenameFormatSetting);
}

}  // namespace Halvex::Application
