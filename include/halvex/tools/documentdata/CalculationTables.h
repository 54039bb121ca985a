#pragma once
// The data behind the pipe and duct calculations: the lifting height and pressure loss
// coefficient settings in use, and named lookup tables with linear interpolation (water
// properties, friction factors and the like).
//
// The constructor reads everything it needs:
//   settingsFolder + "LiftingHeightSetting_EN.dat" and
//   settingsFolder + "PressureLossCoefficientsSetting_EN.dat"   (the installation's lists),
//   userFolder + "LiftingHeightSetting.dat" and
//   userFolder + "PressureLossCoefficientsSetting.dat"          (the user's lists),
//   tablesFolder + "CalculationTables.xml"                       (the lookup tables).
// The current entry of each combined list becomes the setting in use. Missing or malformed
// files leave the corresponding part empty. Folder paths end in the separator.
// File format: docs/formats/document-data.md.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "halvex/tools/documentdata/LiftingHeightSetting.h"
#include "halvex/tools/documentdata/PressureLossCoefficientsSetting.h"

namespace Halvex::Tools {

// One point of a lookup table: the value Y at X.
struct CalculationTablePoint {
  double X = 0;
  double Y = 0;
  friend bool operator==(const CalculationTablePoint&, const CalculationTablePoint&) = default;
};

class CalculationTables {
 public:
  static constexpr const char* TablesFileName = "CalculationTables.xml";

  // Reads the settings lists and the lookup tables from the three folders (see above); a
  // part whose files are missing or malformed stays empty, and nothing throws for them.
  CalculationTables(const std::string& settingsFolder, const std::string& userFolder, const std::string& tablesFolder);

  // The settings in use; null when none was found. SetSettings stores a copy, so later
  // changes to the argument do not reach the tables.
  std::shared_ptr<const LiftingHeightSetting> CurrentLiftingHeightSetting() const { return liftingHeight_; }
  // The pressure loss coefficient set in use; null when none was found or set.
  std::shared_ptr<const PressureLossCoefficientsSetting> CurrentPressureLossCoefficientsSetting() const {
    return pressureLoss_;
  }
  // Makes a copy of setting the lifting height setting in use for RequiredLiftingHeight, in
  // place of the one read at construction.
  void SetSettings(const LiftingHeightSetting& setting);
  // Makes a copy of setting the coefficient set in use for FittingPressureLoss.
  void SetSettings(const PressureLossCoefficientsSetting& setting);

  // Names of the lookup tables, sorted.
  std::vector<std::string> TableNames() const;
  // The table's points, ascending by X; empty for an unknown name.
  std::vector<CalculationTablePoint> Table(std::string_view name) const;
  // Linear interpolation in the named table; nullopt for an unknown name or an x outside the
  // table's range (no extrapolation).
  std::optional<double> Interpolate(std::string_view name, double x) const;

  // Pressure loss of one fitting in Pa: zeta * density * velocity^2 / 2, with velocity in m/s
  // and density in kg/m3. nullopt without a coefficient set or for a fitting it lacks.
  std::optional<double> FittingPressureLoss(std::string_view fitting, double velocity, double density) const;
  // Required lifting height in m of water: (static height in m + friction loss in kPa *
  // (1 + fitting allowance) / 9.80665 + minimum terminal pressure in kPa / 9.80665) * safety
  // factor. nullopt without a lifting height setting.
  std::optional<double> RequiredLiftingHeight(double staticHeight, double frictionLoss) const;

 private:
  std::shared_ptr<const LiftingHeightSetting> liftingHeight_;
  std::shared_ptr<const PressureLossCoefficientsSetting> pressureLoss_;
  std::map<std::string, std::vector<CalculationTablePoint>, std::less<>> tables_;
};

}  // namespace Halvex::Tools
