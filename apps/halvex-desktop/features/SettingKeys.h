#pragma once
// The keys of the user's local settings as the settings editor lists them, from the
// library's settings schema: each with its class, its type with the range or choices, its
// default (the installation's default file, else the schema's), the value the program runs
// with now, and whether the user's own file sets it.

#include <optional>
#include <string>
#include <vector>

#include "halvex/application/settings/SettingsSchema.h"

namespace Halvex::Desktop {

struct EditableSetting {
  std::string Key;
  std::string Class;  // the settings class; for a key read without one, its first part
  // Null for a key the schema does not know (kept as text).
  const Application::SettingKey* Schema = nullptr;
  Tools::SettingType Type = Tools::SettingType::Text;
  std::string Default;
  std::string Value;
  bool SetByUser = false;
  // Changed in the editor: only these are handed back (a key the store lacks stays out).
  bool Edited = false;
  // The value differs from the default as a value of the key's type ("1.0" equals "1").
  bool Differs() const;
  // Checks text against the key's type, range and choices: empty when it fits, else why not.
  std::string Check(const std::string& text) const;
};

// The local settings as the program runs with them (a snapshot of the loaded store).
std::vector<EditableSetting> CurrentSettings();
// Hands the values to the library through a snapshot (the settings classes take them at
// once; Application::Terminate saves them to the user's Settings.xml).
void ApplySettings(const std::vector<EditableSetting>& settings);

}  // namespace Halvex::Desktop
