/*
 * Checks the process-wide defaults that Calc holds: their starting values, that the divide setting
 * is handed out as a reference to one object, and that a reset brings them back. The in-place test
 * leaves its changes behind, so within one process a later test sees Epsilon at 0.05 only if a
 * reset runs in between.
 */
#include "halvex/math/Calc.h"

#include <gtest/gtest.h>

#include "halvex/math/View.h"
#include "halvex/testing/ResetRegistry.h"

namespace {

using Halvex::Math::Calc;
using Halvex::Math::DivideSetting;
using Halvex::Math::View;

TEST(CalcTest, StartsWithTheSettingsDefaults) {
  EXPECT_EQ(Calc::PartsSettingAngle, 2.0);
  const DivideSetting& setting = Calc::DefaultDivideSetting();
  EXPECT_EQ(setting.Epsilon, 0.05);
  EXPECT_EQ(setting.AnglePitchMaximum, 45.0);
  EXPECT_EQ(setting.Maximum, 120);
  EXPECT_EQ(setting.Minimum, 3);
}

TEST(CalcTest, DefaultDivideSettingIsOneSharedObjectChangedInPlace) {
  DivideSetting& first = Calc::DefaultDivideSetting();
  first.Epsilon = 0.001;
  first.Maximum = 60;
  EXPECT_EQ(&Calc::DefaultDivideSetting(), &first);
  EXPECT_EQ(Calc::DefaultDivideSetting().Epsilon, 0.001);
  EXPECT_EQ(Calc::DefaultDivideSetting().Maximum, 60);
}

TEST(CalcTest, AnotherDivideSettingDoesNotTouchTheDefault) {
  // Declared as a value, so this copies; with a reference the assignments below would change the
  // shared default.
  DivideSetting other = Calc::DefaultDivideSetting();
  other.Epsilon = 0.2;
  other.Minimum = 1;
  EXPECT_NE(other, Calc::DefaultDivideSetting());
  EXPECT_EQ(Calc::DefaultDivideSetting().Epsilon, 0.05);
  EXPECT_EQ(Calc::DefaultDivideSetting().Minimum, 3);
}

TEST(CalcTest, ResetRestoresTheInitialValues) {
  Calc::PartsSettingAngle = 7.5;
  Calc::DefaultDivideSetting() = DivideSetting{0.5, 10.0, 8, 2};
  Halvex::Testing::ResetAllForTesting();
  EXPECT_EQ(Calc::PartsSettingAngle, 2.0);
  // Ties the reset values to the struct's own member defaults, so the two cannot drift apart.
  EXPECT_EQ(Calc::DefaultDivideSetting(), DivideSetting{});
}

TEST(ViewAxisTest, ValuesAreTheStoredNumbers) {
  EXPECT_EQ(static_cast<int>(View::Axis::None), 0);
  EXPECT_EQ(static_cast<int>(View::Axis::X), 1);
  EXPECT_EQ(static_cast<int>(View::Axis::Y), 2);
  EXPECT_EQ(static_cast<int>(View::Axis::Z), 3);
}

}  // namespace
