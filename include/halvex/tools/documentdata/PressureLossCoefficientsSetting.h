#pragma once
// One named set of pressure loss coefficients (zeta values) of duct and pipe fittings.
// Entries of a PressureLossCoefficientsSettingList.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvex::Tools {

// The pressure loss coefficient of one kind of fitting.
struct PressureLossCoefficient {
  std::string Fitting;  // fitting kind, e.g. "Elbow90", "TeeBranch"; unique in a setting
  double Zeta = 0;      // dimensionless, >= 0
  friend bool operator==(const PressureLossCoefficient&, const PressureLossCoefficient&) = default;
};

struct PressureLossCoefficientsSetting {
  std::string Name;  // unique in its list, not empty
  std::vector<PressureLossCoefficient> Coefficients;
  // Set by the list: true for an entry of the installation's file.
  bool FromInstallation = false;

  // The zeta value of exactly that fitting kind, or nullopt when the set has none for it.
  std::optional<double> Coefficient(std::string_view fitting) const {
    for (const auto& coefficient : Coefficients)
      if (coefficient.Fitting == fitting) return coefficient.Zeta;
    return std::nullopt;
  }

  friend bool operator==(const PressureLossCoefficientsSetting&, const PressureLossCoefficientsSetting&) = default;
};

}  // namespace Halvex::Tools
