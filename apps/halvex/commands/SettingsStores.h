#pragma once
// The two settings stores of a user's data folder as the support tool sees them: the
// installation's defaults, the user's own file over them, and what the library reads (the
// user's values over the defaults). Values of the keys the library knows are checked against
// the settings schema (type, range, choices); other keys against the type their stored text
// is written in, read by the library's own rule (Tools::SettingsProvider).

#include <optional>
#include <string>

#include "halvex/application/settings/SettingsSchema.h"
#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Cli {

struct StorePair {
  std::string Name;          // "Settings.xml" or "Parameters.xml"
  Application::SettingsStore Kind = Application::SettingsStore::LocalSettings;
  std::string DefaultsPath;  // in Directories::DefaultLocalDataFiles
  std::string UserPath;      // in Directories::LocalDataFiles
  Tools::SettingsProvider Defaults;
  Tools::SettingsProvider User;  // only the keys of the user's own file
  bool UserFileExists = false;

  // The library's view: defaults, then the user's keys over them.
  Tools::SettingsProvider Effective() const;
  // Writes User to UserPath atomically; throws with the OS's reason when it cannot.
  void SaveUser() const;
};

// "local" or "parameters". Throws when either file exists but cannot be read.
StorePair LoadStores(const std::string& store);

// The type a stored text is written in: "boolean", "integer", "number", "integer list" or
// "text" (anything).
std::string TypeOfText(const std::string& text);
// True when value reads as type by the library's rule.
bool ReadsAs(const std::string& value, const std::string& type);

// What a key holds for a reader: the schema's type with its range or choices
// ("decimal", "integer from 1 to 5", "choice of 0 (None), 1 (Blend)"), or for a key the
// schema does not know the type its stored text is written in.
std::string TypeDescription(const Application::SettingKey* schema, const std::optional<std::string>& stored);
// The key's value now, and where it comes from: "\"1.25\" in the user's file",
// "\"1\" from the defaults", "the built-in default 1" or "(none)".
std::string CurrentValue(const StorePair& stores, const std::string& key);
// A schema default as text, as a Save writes it; "follows <key>" when it follows one.
std::string DefaultText(const Application::SettingKey& schema);

// key is the pattern itself, or the pattern ends in "." or "*" and key begins with it.
bool KeyMatches(const std::string& key, const std::string& pattern, bool prefix);

}  // namespace Halvex::Cli
