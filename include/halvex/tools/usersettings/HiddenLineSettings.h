#pragma once
// How hidden lines (parts behind others in plan or section) are drawn.
// Kept in the local settings store under "HiddenLineSettings.<Field>"; Load leaves a field whose key is
// missing or unreadable as it is, so the constructor's values are the defaults.

#include <cstdint>
#include <string>

namespace Halvex::Tools {

class SettingsProvider;
struct SettingsTable;

struct HiddenLineSettings {
  bool ShowHiddenLines = true;
  int16_t PenPattern = 4;       // pen pattern number of hidden lines (4 = hide line)
  int16_t PenColor = 0;         // pen colour number; 0 = the entity's own colour
  double Gap = 2.0;             // mm left open where a line passes behind another
  bool HideInsulation = false;  // insulation outlines are not drawn hidden

  // The stored fields, in the order Load reads and Save writes them.
  static const SettingsTable& Fields();
  // Reads each field from its "HiddenLineSettings.<Field>" key; a missing or unreadable
  // key leaves the field as it is.
  void Load(const SettingsProvider& store);
  // Writes every field under its key.
  void Save(SettingsProvider& store) const;

  friend bool operator==(const HiddenLineSettings&, const HiddenLineSettings&) = default;
};

}  // namespace Halvex::Tools
