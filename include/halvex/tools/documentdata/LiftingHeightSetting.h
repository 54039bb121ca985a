#pragma once
// One named way of working out the lifting height (pump head) of a water supply system:
// the pressure the highest fixture needs, an allowance on the friction loss for fittings
// and a safety factor. Entries of a LiftingHeightSettingList.

#include <string>

namespace Halvex::Tools {

struct LiftingHeightSetting {
  std::string Name;                    // unique in its list, not empty
  double MinimumTerminalPressure = 30; // kPa needed at the highest fixture, >= 0
  double FittingAllowance = 0.3;       // fraction added to the straight-pipe friction loss, >= 0
  double SafetyFactor = 1.1;           // >= 1
  // Set by the list: true for an entry of the installation's file.
  bool FromInstallation = false;
  friend bool operator==(const LiftingHeightSetting&, const LiftingHeightSetting&) = default;
};

}  // namespace Halvex::Tools
