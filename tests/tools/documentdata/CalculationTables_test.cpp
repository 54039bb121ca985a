// CalculationTables: what the constructor reads from its three folders, the settings it
// takes over, and the interpolation in its lookup tables.
#include <gtest/gtest.h>

#include <cmath>

#include "halvex/tools/documentdata/CalculationTables.h"
#include "support/TempDir.h"
#include "tools/documentdata/DocumentSamples.h"

namespace Halvex::Tools {
namespace {

using Samples::Root;
using Testing::TempDir;

// Gives each test an empty installation folder and an empty user folder; a test writes only the
// files whose effect it checks.
class CalculationTablesTest : public ::testing::Test {
 protected:
  CalculationTablesTest() : files(dir.Folder("Files")), user(dir.Folder("LocalDataFiles")) {}

  // The lifting list names its second entry as current, so code that simply took the first would
  // return "Office". The coefficient list names no current entry. Its zeta of 0.3 differs from the
  // one in the user's list, which lets a result show which list was used.
  void WriteInstallationLists() {
    dir.Write("Files/LiftingHeightSetting_EN.dat",
              Root("LiftingHeightSettingList", " current=\"Hotel\"",
                   "<Setting name=\"Office\" minimumTerminalPressure=\"30\"/>"
                   "<Setting name=\"Hotel\" minimumTerminalPressure=\"70\" fittingAllowance=\"0\" "
                   "safetyFactor=\"1\"/>"));
    dir.Write("Files/PressureLossCoefficientsSetting_EN.dat",
              Root("PressureLossCoefficientsSettingList", "",
                   "<Setting name=\"Duct\"><Coefficient fitting=\"Elbow90\" zeta=\"0.3\"/></Setting>"));
  }

  // Must stay declared before the two paths: members are initialised in declaration order, and
  // both paths are made by calling dir.Folder(). They end in a separator.
  TempDir dir;
  std::string files;
  std::string user;
};

TEST_F(CalculationTablesTest, NothingOnDiskGivesNoSettingsAndNoTables) {
  // The arguments are the installation folder, the user folder and the folder of the lookup
  // tables; most tests here use the installation folder for the third too.
  CalculationTables tables(files, user, files);
  EXPECT_FALSE(tables.CurrentLiftingHeightSetting());
  EXPECT_FALSE(tables.CurrentPressureLossCoefficientsSetting());
  EXPECT_TRUE(tables.TableNames().empty());
  // Without a current setting there is no result at all, rather than a zero that could pass for a
  // calculated value.
  EXPECT_EQ(tables.RequiredLiftingHeight(10, 20), std::nullopt);
  EXPECT_EQ(tables.FittingPressureLoss("Elbow90", 5, 1.2), std::nullopt);
}

// The lifting setting comes from the installation list and the coefficients from the user's list,
// whose current entry "Mine" wins. With the installation's zeta of 0.3 the loss below would be 18
// instead of 30.
TEST_F(CalculationTablesTest, TakesTheCurrentEntriesOfInstallationAndUserLists) {
  WriteInstallationLists();
  dir.Write("LocalDataFiles/PressureLossCoefficientsSetting.dat",
            Root("PressureLossCoefficientsSettingList", " current=\"Mine\"",
                 "<Setting name=\"Mine\"><Coefficient fitting=\"Elbow90\" zeta=\"0.5\"/></Setting>"));
  CalculationTables tables(files, user, files);
  ASSERT_TRUE(tables.CurrentLiftingHeightSetting());
  EXPECT_EQ(tables.CurrentLiftingHeightSetting()->Name, "Hotel");
  ASSERT_TRUE(tables.CurrentPressureLossCoefficientsSetting());
  EXPECT_EQ(tables.CurrentPressureLossCoefficientsSetting()->Name, "Mine");
  // 0.5 * 1.2 kg/m3 * (10 m/s)^2 / 2
  EXPECT_DOUBLE_EQ(*tables.FittingPressureLoss("Elbow90", 10, 1.2), 30.0);
  // A fitting that the current setting does not list has no result, even though a setting is
  // present.
  EXPECT_EQ(tables.FittingPressureLoss("TeeBranch", 10, 1.2), std::nullopt);
  // Hotel: (10 m + 0 kPa + 70 kPa / 9.80665) * 1
  EXPECT_NEAR(*tables.RequiredLiftingHeight(10, 0), 10 + 70 / 9.80665, 1e-9);
}

// Settings can be given directly, with no files on disk. Each SetSettings overload replaces its
// own kind of setting.
TEST_F(CalculationTablesTest, SetSettingsReplacesAndKeepsACopy) {
  CalculationTables tables(files, user, files);
  // The values after the name are the minimum terminal pressure of 0, the fitting allowance of
  // 0.5, which raises the loss by the factor 1.5, and the safety factor of 2.
  LiftingHeightSetting lifting{"Custom", 0, 0.5, 2.0, false};
  tables.SetSettings(lifting);
  lifting.SafetyFactor = 100;  // a later change of the argument does not reach the tables
  // (5 m + 9.80665 kPa * 1.5 / 9.80665) * 2 = 13
  EXPECT_NEAR(*tables.RequiredLiftingHeight(5, 9.80665), 13.0, 1e-9);

  PressureLossCoefficientsSetting coefficients{"Custom", {{"Reducer", 0.1}}, false};
  tables.SetSettings(coefficients);
  EXPECT_EQ(tables.CurrentPressureLossCoefficientsSetting()->Name, "Custom");
  // 0.1 * 1000 kg/m3 * (2 m/s)^2 / 2 = 200.
  EXPECT_DOUBLE_EQ(*tables.FittingPressureLoss("Reducer", 2, 1000), 200.0);
}

// Between two points the value follows the straight line: x = 10 lies halfway from 1000 to 998 and
// gives 999, x = 30 halfway from 998 to 992 and gives 995. Both end points belong to the table,
// but nothing is extrapolated beyond them, so a table with one point answers at that x alone.
TEST_F(CalculationTablesTest, InterpolatesLinearlyInsideTheTableOnly) {
  dir.Write("Files/CalculationTables.xml",
            Root("CalculationTables", "",
                 "<Table name=\"WaterDensity\"><Point x=\"0\" y=\"1000\"/><Point x=\"20\" y=\"998\"/>"
                 "<Point x=\"40\" y=\"992\"/></Table><Table name=\"Single\"><Point x=\"5\" y=\"7\"/></Table>"));
  CalculationTables tables(files, user, files);
  // The names come back sorted, not in the order of the file.
  EXPECT_EQ(tables.TableNames(), (std::vector<std::string>{"Single", "WaterDensity"}));
  struct Case {
    const char* table;
    double x;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {"WaterDensity", 0, 1000},  {"WaterDensity", 10, 999}, {"WaterDensity", 20, 998},
      {"WaterDensity", 30, 995},  {"WaterDensity", 40, 992}, {"WaterDensity", -1, std::nullopt},
      {"WaterDensity", 41, std::nullopt}, {"Single", 5, 7}, {"Single", 6, std::nullopt},
      {"Unknown", 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.x));
    std::optional<double> value = tables.Interpolate(c.table, c.x);
    // Stops the test on a mismatch, so the expected value is read below only when there is one.
    ASSERT_EQ(value.has_value(), c.expected.has_value());
    if (value) {
      EXPECT_DOUBLE_EQ(*value, *c.expected);
    }
  }
}

TEST_F(CalculationTablesTest, ReadsTheTablesFromTheThirdFolder) {
  const std::string tablesFolder = dir.Folder("Tables");
  dir.Write("Tables/CalculationTables.xml",
            Root("CalculationTables", "", "<Table name=\"T\"><Point x=\"0\" y=\"1\"/></Table>"));
  // The same files with another third argument find nothing, which shows that the tables are
  // looked up in that folder alone.
  EXPECT_TRUE(CalculationTables(files, user, files).TableNames().empty());
  EXPECT_EQ(CalculationTables(files, user, tablesFolder).TableNames(), std::vector<std::string>{"T"});
}

// Loading is all or nothing: each text begins with a valid table, and one bad table or a repeated
// name must discard that one as well.
TEST_F(CalculationTablesTest, MalformedTablesFileGivesNoTables) {
  const std::string good = "<Table name=\"Good\"><Point x=\"0\" y=\"1\"/><Point x=\"1\" y=\"2\"/></Table>";
  const std::string rejected[] = {
      good + "<Table name=\"Bad\"><Point x=\"1\" y=\"1\"/><Point x=\"1\" y=\"2\"/></Table>",  // x not ascending
      good + "<Table name=\"Bad\"><Point x=\"a\" y=\"1\"/></Table>",
      good + "<Table name=\"Bad\"><Point x=\"1\"/></Table>",
      good + "<Table name=\"Bad\"/>",
      good + "<Table name=\"Bad\"><Point x=\"0\" y=\"1\"/><Point x=\"nan\" y=\"2\"/></Table>",  // NaN orders nowhere
      good + "<Table name=\"Bad\"><Point x=\"nan\" y=\"1\"/></Table>",
      good + good,  // the same name twice
  };
  for (const std::string& content : rejected) {
    SCOPED_TRACE(content);
    // Each round overwrites the same file, and a new object reads it, so no state carries over
    // from the text before.
    dir.Write("Files/CalculationTables.xml", Root("CalculationTables", "", content));
    EXPECT_TRUE(CalculationTables(files, user, files).TableNames().empty());
  }
}

}  // namespace
}  // namespace Halvex::Tools
