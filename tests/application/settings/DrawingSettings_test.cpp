// The division level of DrawingSettings and its constants in the process-wide setting.

#include <gtest/gtest.h>

#include "halvex/application/settings/DrawingSettings.h"
#include "halvex/math/Calc.h"

namespace Halvex::Application {
namespace {

using Tools::SettingsProvider;

// A level and the constants that depend on it. The angle pitch maximum of 45 and the minimum of 3
// are the same for every level, so ExpectConstants holds them itself.
struct LevelCase {
  int32_t level;
  double epsilon;
  int32_t maximum;
};

// Lets the test framework print a failing parameter as "level 3".
std::ostream& operator<<(std::ostream& out, const LevelCase& c) { return out << "level " << c.level; }

// The doubles are compared exactly, so the expected values must be written as the very constants
// the setting receives.
void ExpectConstants(const Math::DivideSetting& setting, const LevelCase& c) {
  EXPECT_EQ(setting.Epsilon, c.epsilon) << "level " << c.level;
  EXPECT_EQ(setting.AnglePitchMaximum, 45.0) << "level " << c.level;
  EXPECT_EQ(setting.Maximum, c.maximum) << "level " << c.level;
  EXPECT_EQ(setting.Minimum, 3) << "level " << c.level;
}

class DivideLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(DivideLevels, SettingTheLevelAppliesItsConstantsAtOnce) {
  const LevelCase& c = GetParam();
  // No expected constant is 9, so a member that the call leaves unwritten fails the comparison.
  Math::Calc::DefaultDivideSetting() = Math::DivideSetting{9.0, 9.0, 9, 9};
  DrawingSettings::SetDivideLevel(c.level);
  EXPECT_EQ(DrawingSettings::DivideLevel(), c.level) << "the level is kept as set, not corrected";
  ExpectConstants(Math::Calc::DefaultDivideSetting(), c);
}

TEST_P(DivideLevels, LoadingTheLevelAppliesItsConstants) {
  const LevelCase& c = GetParam();
  Math::Calc::DefaultDivideSetting() = Math::DivideSetting{9.0, 9.0, 9, 9};
  SettingsProvider store;
  store.SetInt32("DrawingSettings.DivideLevel", c.level);
  DrawingSettings::Load(store);
  EXPECT_EQ(DrawingSettings::DivideLevel(), c.level);
  ExpectConstants(Math::Calc::DefaultDivideSetting(), c);

  // An empty second store, so the value read back can only come from Save.
  SettingsProvider saved;
  DrawingSettings::Save(saved);
  // 12345 is the answer for a missing key and is none of the tested levels.
  EXPECT_EQ(saved.GetInt32("DrawingSettings.DivideLevel", 12345), c.level) << "saved unchanged";
}

TEST_P(DivideLevels, SetDivideSettingWritesOnlyTheGivenObject) {
  const LevelCase& c = GetParam();
  Math::DivideSetting& global = Math::Calc::DefaultDivideSetting();
  // A copy, not a reference, so a change of the process-wide setting would show below.
  const Math::DivideSetting before = global;
  Math::DivideSetting mine{9.0, 9.0, 9, 9};
  DrawingSettings::SetDivideSetting(c.level, mine);
  ExpectConstants(mine, c);
  EXPECT_EQ(global.Epsilon, before.Epsilon);
  EXPECT_EQ(global.AnglePitchMaximum, before.AnglePitchMaximum);
  EXPECT_EQ(global.Maximum, before.Maximum);
  EXPECT_EQ(global.Minimum, before.Minimum);
  // The level is process-wide too, so 0 holds only where no earlier test in the same process left
  // another level.
  EXPECT_EQ(DrawingSettings::DivideLevel(), 0) << "the level itself is not touched";
}

// Epsilon shrinks from 0.2 at level 1 to 0.001 at level 5, while the maximum rises from 60 to 120
// at level 3.
INSTANTIATE_TEST_SUITE_P(DrawingSettings, DivideLevels,
                         ::testing::Values(LevelCase{1, 0.2, 60}, LevelCase{2, 0.1, 60}, LevelCase{3, 0.05, 120},
                                           LevelCase{4, 0.01, 120}, LevelCase{5, 0.001, 120},
                                           // out of range: level 1's constants
                                           LevelCase{0, 0.2, 60}, LevelCase{6, 0.2, 60}, LevelCase{-1, 0.2, 60},
                                           LevelCase{2147483647, 0.2, 60}));

TEST(DrawingSettings, EmptyStoreGivesLevelThreeAndItsConstants) {
  // Starts from wrong constants, so level 3's values must have been applied by Load itself.
  Math::Calc::DefaultDivideSetting() = Math::DivideSetting{9.0, 9.0, 9, 9};
  SettingsProvider store;
  DrawingSettings::Load(store);
  EXPECT_EQ(DrawingSettings::DivideLevel(), 3);
  ExpectConstants(Math::Calc::DefaultDivideSetting(), LevelCase{3, 0.05, 120});
  EXPECT_EQ(DrawingSettings::RubberTextScale, 0.0f);
}

TEST(DrawingSettings, LevelChangesAfterLoadReachTheSettingAndTheStore) {
  SettingsProvider store;
  DrawingSettings::Load(store);
  // Two changes in a row: each must replace the constants at once, and only the last level, 2, may
  // reach the store.
  DrawingSettings::SetDivideLevel(5);
  ExpectConstants(Math::Calc::DefaultDivideSetting(), LevelCase{5, 0.001, 120});
  DrawingSettings::SetDivideLevel(2);
  ExpectConstants(Math::Calc::DefaultDivideSetting(), LevelCase{2, 0.1, 60});
  DrawingSettings::Save(store);
  EXPECT_EQ(store.GetInt32("DrawingSettings.DivideLevel", 0), 2);
}

// Needs a process in which no level has been loaded or set to another value before.
TEST(DrawingSettings, DivideLevelIsZeroBeforeTheFirstLoad) { EXPECT_EQ(DrawingSettings::DivideLevel(), 0); }

}  // namespace
}  // namespace Halvex::Application
