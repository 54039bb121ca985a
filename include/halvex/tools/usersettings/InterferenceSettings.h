#pragma once
// What the interference check compares and how close counts as a clash.
// Kept in the local settings store under "InterferenceSettings.<Field>"; Load leaves a field whose key is
// missing or unreadable as it is, so the constructor's values are the defaults.

#include <cstdint>
#include <string>

namespace Halvex::Tools {

class SettingsProvider;
struct SettingsTable;

struct InterferenceSettings {
  double Clearance = 0;            // mm; parts nearer than this interfere
  bool IncludeInsulation = true;   // measure from the insulation surface
  bool CheckPipe = true;
  bool CheckDuct = true;
  bool CheckCableTray = true;
  bool CheckArchitecture = false;  // walls, columns, beams of linked architecture
  bool IgnoreSameSystem = false;   // parts of one system never interfere with each other

  // The stored fields, in the order Load reads and Save writes them.
  static const SettingsTable& Fields();
  // Reads each field from its "InterferenceSettings.<Field>" key; a missing or unreadable
  // key leaves the field as it is.
  void Load(const SettingsProvider& store);
  // Writes every field under its key.
  void Save(SettingsProvider& store) const;

  friend bool operator==(const InterferenceSettings&, const InterferenceSettings&) = default;
};

}  // namespace Halvex::Tools
