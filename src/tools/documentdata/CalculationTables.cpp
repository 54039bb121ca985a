/*
 * Answers pipe and pump calculations from a lifting-height setting, pressure-loss coefficients and
 * named tables of points, all read at construction. SetSettings can replace either setting later,
 * and the next calculation uses the new one. A setting list without a current entry, or a table
 * file that cannot be used, raises no error here: the calculations that depend on it return no
 * value instead.
 */
#include "halvex/tools/documentdata/CalculationTables.h"

#include <pugixml.hpp>

#include <cmath>
#include <stdexcept>
#include <system_error>

#include "halvex/os/FileSystem.h"
#include "halvex/tools/documentdata/LiftingHeightSettingList.h"
#include "halvex/tools/documentdata/PressureLossCoefficientsSettingList.h"
#include "tools/documents/XmlFileRoot.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;

namespace {

// Dividing kilopascals by this gives metres of head: 98.0665 kPa is 10 m.
constexpr double kilopascalPerMetreOfWater = 9.80665;

using TableMap = std::map<std::string, std::vector<CalculationTablePoint>, std::less<>>;

// All or nothing: a malformed file gives no tables at all rather than some of them.
TableMap ReadTables(const std::string& path) {
  std::string contents;
  try {
    if (!OS::ReadFileIfPresent(path, contents)) return {};
  } catch (const std::system_error&) {
    return {};
  }
  pugi::xml_document document;
  pugi::xml_node root = XmlFile::ParseWholeFile(contents, document, pugi::parse_default, pugi::encoding_utf8);
  if (!root || std::string_view(root.name()) != "CalculationTables") return {};
  TableMap tables;
  try {
    for (pugi::xml_node tableNode : root.children("Table")) {
      std::string name = RequiredNonEmpty(tableNode, "name");
      std::vector<CalculationTablePoint> points;
      for (pugi::xml_node pointNode : tableNode.children("Point")) {
        // Checked first, so that the default 0 passed below never stands in for a missing
        // coordinate.
        if (!pointNode.attribute("x") || !pointNode.attribute("y")) return {};
        CalculationTablePoint point{OptionalDouble(pointNode, "x", 0), OptionalDouble(pointNode, "y", 0)};
        // Interpolation searches by X, so the points must strictly ascend.
        if (std::isnan(point.X) || (!points.empty() && !(point.X > points.back().X))) return {};
        points.push_back(point);
      }
      // A table without points or a repeated name rejects the file; Interpolate relies on this
      // when it takes the first and last point unchecked.
      if (points.empty() || !tables.emplace(std::move(name), std::move(points)).second) return {};
    }
  } catch (const std::invalid_argument&) {
    return {};
  }
  return tables;
}

}  // namespace

CalculationTables::CalculationTables(const std::string& settingsFolder, const std::string& userFolder,
                                     const std::string& tablesFolder) {
  LiftingHeightSettingList liftingHeights;
  // The folder and file name are simply joined, so the folder arguments must end with a separator.
  // Both files go into the same list before its current entry is asked for.
  liftingHeights.Load(settingsFolder + "LiftingHeightSetting_EN.dat", true);
  liftingHeights.Load(userFolder + "LiftingHeightSetting.dat", false);
  if (auto current = liftingHeights.CurrentLiftingHeightSetting()) SetSettings(*current);

  PressureLossCoefficientsSettingList pressureLosses;
  pressureLosses.Load(settingsFolder + "PressureLossCoefficientsSetting_EN.dat", true);
  pressureLosses.Load(userFolder + "PressureLossCoefficientsSetting.dat", false);
  if (auto current = pressureLosses.CurrentPressureLossCoefficientsSetting()) SetSettings(*current);

  tables_ = ReadTables(tablesFolder + TablesFileName);
}

void CalculationTables::SetSettings(const LiftingHeightSetting& setting) {
  // A new const copy replaces the old object, which is never changed in place; later changes to
  // the caller's setting have no effect here.
  liftingHeight_ = std::make_shared<const LiftingHeightSetting>(setting);
}

void CalculationTables::SetSettings(const PressureLossCoefficientsSetting& setting) {
  pressureLoss_ = std::make_shared<const PressureLossCoefficientsSetting>(setting);
}

std::vector<std::string> CalculationTables::TableNames() const {
  std::vector<std::string> names;
  for (const auto& [name, points] : tables_) names.push_back(name);
  return names;
}

// An unknown name gives an empty list, which no loaded table can be.
std::vector<CalculationTablePoint> CalculationTables::Table(std::string_view name) const {
  auto found = tables_.find(name);
  return found == tables_.end() ? std::vector<CalculationTablePoint>() : found->second;
}

// Linear between neighbouring points and never extrapolated: with points (0, 0) and (10, 5), x = 4
// gives 0 + 5 * 4 / 10 = 2, while x = 11 gives no value.
std::optional<double> CalculationTables::Interpolate(std::string_view name, double x) const {
  auto found = tables_.find(name);
  if (found == tables_.end()) return std::nullopt;
  const std::vector<CalculationTablePoint>& points = found->second;
  if (x < points.front().X || x > points.back().X) return std::nullopt;
  for (size_t i = 1; i < points.size(); ++i) {
    if (x <= points[i].X) {
      const CalculationTablePoint& a = points[i - 1];
      const CalculationTablePoint& b = points[i];
      return a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X);
    }
  }
  return points.back().Y;  // a one-point table, x at that point
}

std::optional<double> CalculationTables::FittingPressureLoss(std::string_view fitting, double velocity,
                                                             double density) const {
  if (!pressureLoss_) return std::nullopt;
  std::optional<double> zeta = pressureLoss_->Coefficient(fitting);
  if (!zeta) return std::nullopt;
  // With SI units the result is in pascals: a coefficient of 1.5 at 1000 kg/m3 and 2 m/s gives
  // 3000. RequiredLiftingHeight expects its friction loss in kilopascals.
  return *zeta * density * velocity * velocity / 2;
}

// The safety factor scales the whole sum, static height included. For 12 m static, 49.03325 kPa
// friction, an allowance of 0.2, 98.0665 kPa at the terminal and a factor of 1.1, the result is
// (12 + 6 + 10) * 1.1 = 30.8 m.
std::optional<double> CalculationTables::RequiredLiftingHeight(double staticHeight, double frictionLoss) const {
  if (!liftingHeight_) return std::nullopt;
  const double frictionHead = frictionLoss * (1 + liftingHeight_->FittingAllowance) / kilopascalPerMetreOfWater;
  const double terminalHead = liftingHeight_->MinimumTerminalPressure / kilopascalPerMetreOfWater;
  return (staticHeight + frictionHead + terminalHead) * liftingHeight_->SafetyFactor;
}

}  // namespace Halvex::Tools
