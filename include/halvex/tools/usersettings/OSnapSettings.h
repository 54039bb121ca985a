#pragma once
// Object snap modes of the drawing cursor.
// Kept in the local settings store under "OSnapSettings.<Field>"; Load leaves a field whose key is
// missing or unreadable as it is, so the constructor's values are the defaults.

#include <cstdint>
#include <string>

namespace Halvex::Tools {

class SettingsProvider;
struct SettingsTable;

struct OSnapSettings {
  bool EndPoint = true;
  bool MidPoint = true;
  bool Center = true;
  bool Intersection = true;
  bool Perpendicular = false;
  bool Nearest = false;
  bool Connector = true;        // connection points of parts
  int32_t Aperture = 10;        // pick box size, pixels

  // The stored fields, in the order Load reads and Save writes them.
  static const SettingsTable& Fields();
  // Reads each field from its "OSnapSettings.<Field>" key; a missing or unreadable
  // key leaves the field as it is.
  void Load(const SettingsProvider& store);
  // Writes every field under its key.
  void Save(SettingsProvider& store) const;

  friend bool operator==(const OSnapSettings&, const OSnapSettings&) = default;
};

}  // namespace Halvex::Tools
