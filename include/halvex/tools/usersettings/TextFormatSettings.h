#pragma once
// Default format of texts placed in drawings.
// Kept in the local settings store under "TextFormatSettings.<Field>"; Load leaves a field whose key is
// missing or unreadable as it is, so the constructor's values are the defaults.

#include <cstdint>
#include <string>

namespace Halvex::Tools {

class SettingsProvider;
struct SettingsTable;

struct TextFormatSettings {
  std::string FontName = "MS Gothic";
  double Height = 3.5;          // mm on paper
  double WidthFactor = 1.0;
  double Spacing = 0;           // mm between characters
  int32_t DecimalPlaces = 0;    // for numbers written into texts

  // The stored fields, in the order Load reads and Save writes them.
  static const SettingsTable& Fields();
  // Reads each field from its "TextFormatSettings.<Field>" key; a missing or unreadable
  // key leaves the field as it is.
  void Load(const SettingsProvider& store);
  // Writes every field under its key.
  void Save(SettingsProvider& store) const;

  friend bool operator==(const TextFormatSettings&, const TextFormatSettings&) = default;
};

}  // namespace Halvex::Tools
