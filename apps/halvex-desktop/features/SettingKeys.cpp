/*
 * Turns the loaded local settings into a list the editor can change, and hands the changes back.
 * CurrentSettings joins each key's schema, default and present value into an entry of its own;
 * ApplySettings writes the edited entries to a store fetched anew, so nothing reaches the library
 * before that call.
 */
#include "features/SettingKeys.h"

#include "halvex/application/files/Directories.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/tools/documentdata/LocalSettingsData.h"

namespace Halvex::Desktop {
namespace App = Halvex::Application;

bool EditableSetting::Differs() const { return !App::SameSettingValue(Schema, Default, Value); }

// A key without a schema takes any text.
std::string EditableSetting::Check(const std::string& text) const {
  if (!Schema) return {};
  const Tools::ParsedSetting parsed = Schema->Parse(text);
  return parsed.Value ? std::string() : "\"" + text + "\" " + parsed.Error;
}

std::vector<EditableSetting> CurrentSettings() {
  std::vector<EditableSetting> settings;
  // Without loaded settings the list is empty, and ApplySettings likewise does nothing.
  const auto data = App::LocalSettingsData::GetData(false);
  if (!data || !data->LocalSettings) return settings;
  const auto defaults = App::LocalSettingsData::GetDefaultData();
  // What the user's own file sets (as it was read at start-up or last saved).
  Tools::SettingsProvider user;
  user.Load(App::Directories::LocalDataFiles() + "Settings.xml");
  for (const App::SettingState& state : App::DescribeStore(App::SettingsStore::LocalSettings, *data->LocalSettings, user)) {
    EditableSetting entry;
    entry.Key = state.Key;
    entry.Schema = state.Schema;
    entry.SetByUser = state.SetByUser;
    // Keys read without a class are grouped by the part before their first ".".
    const size_t dot = state.Key.find('.');
    // The schema's class comes first. Without one, "Grid.Size" goes under "Grid", and a key with
    // no dot under "(no class)".
    entry.Class = state.Schema && !state.Schema->Class.empty() ? state.Schema->Class
                  : dot != std::string::npos                  ? state.Key.substr(0, dot)
                                                              : "(no class)";
    if (state.Schema) entry.Type = state.Schema->Type;
    // The stored text is preferred to the parsed value, so a text that does not fit its type still
    // reaches the editor unchanged.
    entry.Value = state.Text ? *state.Text
                             : state.Value ? Tools::FormatSettingValue(*state.Value) : std::string();
    const std::optional<std::string> installed =
        defaults && defaults->LocalSettings ? defaults->LocalSettings->Item(state.Key) : std::nullopt;
    // An empty default remains when neither the default file nor the schema has one.
    entry.Default = installed ? *installed
                              : state.Schema ? Tools::FormatSettingValue(state.Schema->Default) : std::string();
    settings.push_back(std::move(entry));
  }
  return settings;
}

// An edited key is written only if its text differs from the store's; one the store lacks counts
// as different and is added. SetData is called even when nothing was written.
void ApplySettings(const std::vector<EditableSetting>& settings) {
  const auto data = App::LocalSettingsData::GetData(false);
  if (!data || !data->LocalSettings) return;
  for (const EditableSetting& setting : settings)
    if (setting.Edited && data->LocalSettings->Item(setting.Key) != setting.Value)
      data->LocalSettings->SetItem(setting.Key, setting.Value);
  App::LocalSettingsData::SetData(*data, false, false);
}

}  // namespace Halvex::Desktop
