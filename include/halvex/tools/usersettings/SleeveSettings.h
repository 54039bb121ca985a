#pragma once
// How wall and slab sleeves are sized and placed around pipes and ducts.
// Kept in the local settings store under "SleeveSettings.<Field>"; Load leaves a field whose key is
// missing or unreadable as it is, so the constructor's values are the defaults.

#include <cstdint>
#include <string>

namespace Halvex::Tools {

class SettingsProvider;
struct SettingsTable;

struct SleeveSettings {
  std::string Material = "SGP";     // sleeve pipe material
  double Clearance = 25;            // mm between pipe (or insulation) and sleeve
  bool IncludeInsulation = true;    // size from the insulation outer diameter
  double ProtrusionLength = 0;      // mm the sleeve stands out of the wall on each side
  double RoundUpStep = 5;           // mm; the outer diameter is rounded up to a multiple

  // The stored fields, in the order Load reads and Save writes them.
  static const SettingsTable& Fields();
  // Reads each field from its "SleeveSettings.<Field>" key; a missing or unreadable
  // key leaves the field as it is.
  void Load(const SettingsProvider& store);
  // Writes every field under its key.
  void Save(SettingsProvider& store) const;

  friend bool operator==(const SleeveSettings&, const SleeveSettings&) = default;
};

}  // namespace Halvex::Tools
