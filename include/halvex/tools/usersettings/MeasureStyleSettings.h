#pragma once
// Default style of dimensions.
// Kept in the local settings store under "MeasureStyleSettings.<Field>"; Load leaves a field whose key is
// missing or unreadable as it is, so the constructor's values are the defaults.

#include <cstdint>
#include <string>

namespace Halvex::Tools {

class SettingsProvider;
struct SettingsTable;

struct MeasureStyleSettings {
  double TextHeight = 2.5;           // mm on paper
  double ArrowSize = 2.5;            // mm on paper
  int32_t ArrowType = 0;             // 0 arrow, 1 dot, 2 tick
  double ExtensionLineOffset = 1.0;  // mm between object and extension line
  int32_t DecimalPlaces = 0;
  bool ShowUnit = false;

  // The stored fields, in the order Load reads and Save writes them.
  static const SettingsTable& Fields();
  // Reads each field from its "MeasureStyleSettings.<Field>" key; a missing or unreadable
  // key leaves the field as it is.
  void Load(const SettingsProvider& store);
  // Writes every field under its key.
  void Save(SettingsProvider& store) const;

  friend bool operator==(const MeasureStyleSettings&, const MeasureStyleSettings&) = default;
};

}  // namespace Halvex::Tools
