#pragma once
// The two settings stores of a user's data folder as the support tool sees them: the
// installation's defaults, the user's own file over them, and what the library reads (the
// user's values over the defaults). Values are checked against the type the stored default
// is written in, read by the library's own rule (Tools::SettingsProvider).

#include <optional>
#include <string>

#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Cli {

struct StorePair {
  std::string Name;          // "Settings.xml" or "Parameters.xml"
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

// key is the pattern itself, or the pattern ends in "." or "*" and key begins with it.
bool KeyMatches(const std::string& key, const std::string& pattern, bool prefix);

}  // namespace Halvex::Cli
