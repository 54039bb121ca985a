#pragma once
// Sleeve outer diameters per nominal diameter of the pipe passing through, overriding the
// diameter SleeveSettings would compute.
// Kept in the local settings store: "SleeveOuterDiameterSettings.Enabled" (bool) and
// "SleeveOuterDiameterSettings.Diameters", the pairs as "nominal:outer" joined by ';'
// ("25:65;50:100"). Load leaves a field whose key is missing or unreadable as it is.

#include <optional>
#include <string>
#include <vector>

namespace Halvex::Tools {

class SettingsProvider;
struct SettingsTable;

// The sleeve outer diameter used for one nominal diameter of pipe.
struct SleeveOuterDiameter {
  double NominalDiameter = 0;  // mm, of the pipe
  double OuterDiameter = 0;    // mm, of the sleeve
  friend bool operator==(const SleeveOuterDiameter&, const SleeveOuterDiameter&) = default;
};

struct SleeveOuterDiameterSettings {
  bool Enabled = false;
  std::vector<SleeveOuterDiameter> Diameters;

  // The outer diameter for an exact nominal diameter, when enabled and listed.
  std::optional<double> OuterDiameterFor(double nominalDiameter) const;

  // The stored fields, in the order Load reads and Save writes them.
  static const SettingsTable& Fields();
  // Reads both keys; a missing or unreadable key leaves its field as it is, and so does a
  // diameter text with any pair that does not parse or a trailing ';'.
  void Load(const SettingsProvider& store);
  // Writes Enabled and the pairs as one text, in list order.
  void Save(SettingsProvider& store) const;

  friend bool operator==(const SleeveOuterDiameterSettings&, const SleeveOuterDiameterSettings&) = default;
};

}  // namespace Halvex::Tools
