// The fixed pen numbers shared by the drawing code keep their values and their 16-bit type,
// and the ranges they mark do not overlap the system and custom colour numbers.

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "halvex/application/images/CustomColors.h"
#include "halvex/application/images/PenColor.h"
#include "halvex/application/images/PenPattern.h"
#include "halvex/application/images/PenWidth.h"
#include "halvex/application/images/SystemColors.h"

namespace {

using namespace Halvex::Application;

// Checked while compiling: decltype gives the declared type including const, so a constant changed
// to int stops the build.
static_assert(std::is_same_v<decltype(PenColor::Paper), const int16_t>);
static_assert(std::is_same_v<decltype(PenWidth::Narrowest), const int16_t>);
static_assert(std::is_same_v<decltype(PenPattern::HideLine), const int16_t>);

TEST(PenConstants, HaveTheirFixedValues) {
  // The expected numbers are written out instead of derived, so a changed constant fails here and
  // its name is printed.
  const struct {
    const char* name;
    int16_t actual;
    int16_t expected;
  } cases[] = {
      {"PenColor::ByLayer", PenColor::ByLayer, 0},     {"PenColor::Red", PenColor::Red, 1},
      {"PenColor::Paper", PenColor::Paper, 999},       {"PenWidth::ByLayer", PenWidth::ByLayer, 0},
      {"PenWidth::Narrowest", PenWidth::Narrowest, 1}, {"PenPattern::ByLayer", PenPattern::ByLayer, 0},
      {"PenPattern::SolidLine", PenPattern::SolidLine, 1}, {"PenPattern::DotLine", PenPattern::DotLine, 4},
      {"PenPattern::HideLine", PenPattern::HideLine, 4},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
  // Two names for the same number, 4. Code cannot tell them apart, and a switch cannot have a case
  // for both.
  EXPECT_EQ(PenPattern::DotLine, PenPattern::HideLine);
  EXPECT_EQ(PenColorName::Paper, "Paper color");
}

// The system numbers begin at 1000, so 999 lies directly below them and a range check that is off
// by one would take it in.
TEST(PenConstants, ThePaperNumberIsNeitherASystemNorACustomColour) {
  EXPECT_FALSE(SystemColors::IsEnableIndex(PenColor::Paper));
  EXPECT_FALSE(CustomColors::IsEnableIndex(PenColor::Paper));
  // Asks for the number of a colour before the first custom number is compared with the system
  // range.
  CustomColors::GetPenColor(Halvex::Tools::Color::FromRgb(1, 1, 1));
  EXPECT_FALSE(SystemColors::IsEnableIndex(CustomColors::FirstIndex));
}

}  // namespace
