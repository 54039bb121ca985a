/*
 * Passes each request on to LocalSettingsData, which owns the objects. Nothing is cached here, so
 * a caller gets whatever LocalSettingsData hands out at that moment, and a pointer kept from
 * before a reload may differ from the current one. Load fills LocalSettingsData in its step 40.
 * The functions often bear the same name as the type they return, so inside this namespace those
 * types must be written with Tools::.
 */
#include "halvex/application/application/LocalSettingsObjects.h"

#include "halvex/application/settings/LocalSettingsData.h"

namespace Halvex::Application {

// Can be null: Load tests this result before it reads the language and the sharing settings from
// it.
std::shared_ptr<Tools::SettingsProvider> Settings() { return LocalSettingsData::Settings(); }
std::shared_ptr<Tools::ShortcutKeys> ShortcutKeys() { return LocalSettingsData::ShortcutKeys(); }
std::shared_ptr<Tools::ContextMenuInfos> ContextMenuInfos() { return LocalSettingsData::ContextMenuInfos(); }
std::shared_ptr<Tools::PipeInsertLengthSettings> PipeInsertLengthSettings() {
  return LocalSettingsData::PipeInsertLengthSettings();
}
std::shared_ptr<Tools::CutLengthSettings> CutLengthSettings() { return LocalSettingsData::CutLengthSettings(); }
// The user's weights; the installation's own are a separate object,
// customSizeDefaultWeightSettings, loaded in step 35 of Load.
std::shared_ptr<Tools::WeightSettings> WeightSettings() { return LocalSettingsData::WeightSettings(); }
std::shared_ptr<Tools::SupportIntervalSettings> SupportIntervalSettings() {
  return LocalSettingsData::SupportIntervalSettings();
}
std::shared_ptr<Tools::DestinationSettings> DestinationSettings() { return LocalSettingsData::DestinationSettings(); }
std::shared_ptr<Tools::SupportSelectionTable> SupportSelectionTable() {
  return LocalSettingsData::SupportSelectionTable();
}
std::shared_ptr<Tools::MemoryStream> SupportSelectionTableStream() {
  return LocalSettingsData::SupportSelectionTableStream();
}
std::shared_ptr<Tools::RouteInformationLocalSettings> RouteInformationSettings() {
  return LocalSettingsData::RouteInformationSettings();
}
std::shared_ptr<Tools::FilenameFormatSetting> FilenameFormatSetting() {
  return LocalSettingsData::FilenameFormatSetting();
}
std::shared_ptr<Tools::WeldDBSettings> WeldDBSettings() { return LocalSettingsData::WeldDBSettings(); }
// This and the five functions below return the same type, so the compiler would not notice if one
// were forwarded to another's database.
std::shared_ptr<Tools::FablicateDBSettings> FlareDBSettings() { return LocalSettingsData::FlareDBSettings(); }
std::shared_ptr<Tools::FablicateDBSettings> GroovingDBSettings() { return LocalSettingsData::GroovingDBSettings(); }
std::shared_ptr<Tools::FablicateDBSettings> ExpansionDBSettings() { return LocalSettingsData::ExpansionDBSettings(); }
std::shared_ptr<Tools::FablicateDBSettings> ClincherDBSettings() { return LocalSettingsData::ClincherDBSettings(); }
std::shared_ptr<Tools::FablicateDBSettings> BurringDBSettings() { return LocalSettingsData::BurringDBSettings(); }
std::shared_ptr<Tools::FablicateDBSettings> BendDBSettings() { return LocalSettingsData::BendDBSettings(); }

}  // namespace Halvex::Application
