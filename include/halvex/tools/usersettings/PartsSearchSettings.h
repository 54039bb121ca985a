#pragma once
// Options of the parts catalogue search.
// Kept in the local settings store under "PartsSearchSettings.<Field>"; Load leaves a field whose key is
// missing or unreadable as it is, so the constructor's values are the defaults.

#include <cstdint>
#include <string>

namespace Halvex::Tools {

class SettingsProvider;
struct SettingsTable;

struct PartsSearchSettings {
  std::string LastKeyword;        // the text searched last
  bool MatchWholeWord = false;
  bool SearchSubFolders = true;
  bool SearchUserParts = true;     // include the user's own parts
  int32_t MaxResults = 500;

  // The stored fields, in the order Load reads and Save writes them.
  static const SettingsTable& Fields();
  // Reads each field from its "PartsSearchSettings.<Field>" key; a missing or unreadable
  // key leaves the field as it is.
  void Load(const SettingsProvider& store);
  // Writes every field under its key.
  void Save(SettingsProvider& store) const;

  friend bool operator==(const PartsSearchSettings&, const PartsSearchSettings&) = default;
};

}  // namespace Halvex::Tools
