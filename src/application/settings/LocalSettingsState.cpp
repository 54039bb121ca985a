#include "application/settings/LocalSettingsState.h"

#include "application/images/SystemColorSet.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {

namespace Detail {

// A function-local static is built on the first call, so the state can be used during start-up in
// whatever order the source files initialise. The reference stays valid, but Load assigns over the
// fields behind it.
LocalSettingsFields& LocalSettingsState() {
  static LocalSettingsFields fields;
  return fields;
}

namespace {
const bool registered = Testing::RegisterReset([] { LocalSettingsState() = LocalSettingsFields{}; });
// images/SystemColors reads the colour set these settings hold.
const bool colorSetInstalled = (SetSystemColorSetSource(&LocalSettingsData::SystemColors), true);
}  // namespace

}  // namespace Detail

namespace {
Detail::LocalSettingsFields& S() { return Detail::LocalSettingsState(); }
}  // namespace

// The getters return a shared_ptr copy. A caller that keeps one across a later Load still has a
// valid object, but no longer the live one.
std::shared_ptr<Tools::SettingsProvider> LocalSettingsData::Settings() { return S().settings; }
std::shared_ptr<Tools::ShortcutKeys> LocalSettingsData::ShortcutKeys() { return S().shortcutKeys; }
std::shared_ptr<Tools::ContextMenuInfos> LocalSettingsData::ContextMenuInfos() { return S().contextMenuInfos; }
std::shared_ptr<Tools::SystemColors> LocalSettingsData::SystemColors() { return S().systemColors; }
std::shared_ptr<Tools::PipeInsertLengthSettings> LocalSettingsData::PipeInsertLengthSettings() {
  return S().pipeInsertLengthSettings;
}
std::shared_ptr<Tools::CutLengthSettings> LocalSettingsData::CutLengthSettings() { return S().cutLengthSettings; }
std::shared_ptr<Tools::WeightSettings> LocalSettingsData::WeightSettings() { return S().weightSettings; }
std::shared_ptr<Tools::SupportIntervalSettings> LocalSettingsData::SupportIntervalSettings() {
  return S().supportIntervalSettings;
}
std::shared_ptr<Tools::DestinationSettings> LocalSettingsData::DestinationSettings() {
  return S().destinationSettings;
}
std::shared_ptr<Tools::SupportSelectionTable> LocalSettingsData::SupportSelectionTable() {
  return S().supportSelectionTable;
}
// This is the live stream itself, read position included; Save rewinds it to 0 before writing it
// out.
std::shared_ptr<Tools::MemoryStream> LocalSettingsData::SupportSelectionTableStream() {
  return S().supportSelectionTableStream;
}
std::shared_ptr<Tools::RouteInformationLocalSettings> LocalSettingsData::RouteInformationSettings() {
  return S().routeInformationSettings;
}
std::shared_ptr<Tools::FilenameFormatSetting> LocalSettingsData::FilenameFormatSetting() {
  return S().filenameFormatSetting;
}
std::shared_ptr<Tools::WeldDBSettings> LocalSettingsData::WeldDBSettings() { return S().weldDBSettings; }
std::shared_ptr<Tools::FablicateDBSettings> LocalSettingsData::FlareDBSettings() { return S().flareDBSettings; }
std::shared_ptr<Tools::FablicateDBSettings> LocalSettingsData::GroovingDBSettings() {
  return S().groovingDBSettings;
}
std::shared_ptr<Tools::FablicateDBSettings> LocalSettingsData::ExpansionDBSettings() {
  return S().expansionDBSettings;
}
std::shared_ptr<Tools::FablicateDBSettings> LocalSettingsData::ClincherDBSettings() {
  return S().clincherDBSettings;
}
std::shared_ptr<Tools::FablicateDBSettings> LocalSettingsData::BurringDBSettings() {
  return S().burringDBSettings;
}
std::shared_ptr<Tools::FablicateDBSettings> LocalSettingsData::BendDBSettings() { return S().bendDBSettings; }

}  // namespace Halvex::Application
