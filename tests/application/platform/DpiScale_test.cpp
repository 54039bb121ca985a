/*
 * Checks the conversion of numbers, points, sizes, paddings, rectangles and bitmaps between
 * resolutions. The Scale tests pass both resolutions in and need no set-up. The DpiDevice tests go
 * through the device resolution that DpiHelper holds in static state, which Initialize reads from
 * the installed display. Tests that expect 96 before any successful Initialize hold only if a
 * resolution set by an earlier test does not carry over to them.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>

#include "halvex/application/platform/DpiHelper.h"
#include "halvex/os/Display.h"
#include "PlatformFakes.h"

namespace {

using Halvex::Application::DpiHelper;
using Halvex::Tools::Padding;
using Halvex::Tools::Point;
using Halvex::Tools::Rectangle;
using Halvex::Tools::Size;

// Puts the fake screen in place and lets DpiHelper read it.
void UseScreenDpi(uint32_t dpi) {
  // The display must have its resolution and be installed before Initialize, which reads whichever
  // display is in place at that moment.
  auto display = std::make_shared<Halvex::Testing::FakeDisplay>();
  display->screenDpi = dpi;
  Halvex::OS::InstallDisplay(display);
  DpiHelper::Initialize();
}

struct IntCase {
  uint32_t before;
  uint32_t after;
  int32_t value;
  int32_t expected;
  // googletest finds this operator and prints a failing case in these words instead of as raw
  // bytes.
  friend std::ostream& operator<<(std::ostream& out, const IntCase& c) {
    return out << c.value << " from " << c.before << " to " << c.after << " dpi";
  }
};

class IntScale : public ::testing::TestWithParam<IntCase> {};

// The result is value * after / before, with ties going to the even number. So 15 from 96 to 144
// dpi is 22.5 and gives 22, where rounding halves up would give 23. Negative values mirror the
// positive ones.
TEST_P(IntScale, RoundsHalvesToTheEvenNeighbour) {
  const IntCase c = GetParam();
  EXPECT_EQ(DpiHelper::Scale(c.before, c.after, c.value), c.expected);
}

// The last rows cover the limits. From 1 to 4000000000 dpi, 1000 would become 4000000000000, so
// the result stops at the largest or smallest int32_t. A target of 0 dpi gives 0, and so does the
// value 0 from 0 dpi, where a plain division would have no result.
INSTANTIATE_TEST_SUITE_P(Table, IntScale,
                         ::testing::Values(IntCase{96, 144, 16, 24},    // exact
                                           IntCase{96, 144, 15, 22},    // 22.5 -> 22
                                           IntCase{96, 144, 17, 26},    // 25.5 -> 26
                                           IntCase{96, 144, 5, 8},      // 7.5 -> 8
                                           IntCase{96, 144, 3, 4},      // 4.5 -> 4
                                           IntCase{96, 144, -15, -22},  // -22.5 -> -22
                                           IntCase{96, 144, -5, -8},    // -7.5 -> -8
                                           IntCase{96, 120, 1, 1},      // 1.25 -> 1
                                           IntCase{96, 120, 3, 4},      // 3.75 -> 4
                                           IntCase{96, 120, 2, 2},      // 2.5 -> 2
                                           IntCase{96, 120, 6, 8},      // 7.5 -> 8
                                           IntCase{144, 96, 24, 16},
                                           IntCase{144, 96, 25, 17},    // 16.67 -> 17
                                           IntCase{120, 96, 5, 4},
                                           IntCase{96, 96, 7, 7},
                                           IntCase{96, 0, 7, 0},
                                           IntCase{1, 4000000000u, 1000, std::numeric_limits<int32_t>::max()},
                                           IntCase{1, 4000000000u, -1000, std::numeric_limits<int32_t>::min()},
                                           IntCase{0, 96, 0, 0}));

TEST(DpiRounding, DoesNotDependOnTheRoundingMode) {
  const int saved = std::fegetround();
  // A rounding that followed the current mode would fail here: upward turns 22.5 into 23 and 1.25
  // into 2, downward turns 25.5 into 25.
  for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    ASSERT_EQ(std::fesetround(mode), 0);
    EXPECT_EQ(DpiHelper::Scale(96, 144, 15), 22);
    EXPECT_EQ(DpiHelper::Scale(96, 144, 17), 26);
    EXPECT_EQ(DpiHelper::Scale(96, 120, 1), 1);
  }
  // The mode belongs to the thread, so later tests would go on under FE_TOWARDZERO if it were not
  // put back.
  std::fesetround(saved);
}

// The type of the argument picks the overload: 15.0 gives 22.5 where the integer 15 gives 22.
TEST(DpiScale, DoubleIsNotRounded) {
  EXPECT_DOUBLE_EQ(DpiHelper::Scale(96, 144, 10.0), 15.0);
  EXPECT_DOUBLE_EQ(DpiHelper::Scale(96, 144, 15.0), 22.5);
  EXPECT_DOUBLE_EQ(DpiHelper::Scale(96, 120, 1.0), 1.25);
  EXPECT_DOUBLE_EQ(DpiHelper::Scale(120, 96, 1.25), 1.0);
}

// Every component follows the integer rule by itself. In the first padding 1.5, 4.5, 7.5 and 24
// become 2, 4, 8 and 24.
TEST(DpiScale, PointSizeAndPaddingRoundEachComponent) {
  EXPECT_EQ(DpiHelper::Scale(96, 144, Point{15, 17}), (Point{22, 26}));
  EXPECT_EQ(DpiHelper::Scale(96, 144, Size{15, -5}), (Size{22, -8}));
  EXPECT_EQ(DpiHelper::Scale(96, 144, Padding{1, 3, 5, 16}), (Padding{2, 4, 8, 24}));
  EXPECT_EQ(DpiHelper::Scale(144, 96, Padding{24, 3, 0, 25}), (Padding{16, 2, 0, 17}));
}

struct RectangleCase {
  uint32_t before;
  uint32_t after;
  Rectangle value;
  Rectangle expected;
  friend std::ostream& operator<<(std::ostream& out, const RectangleCase& c) {
    return out << "(" << c.value.X << ", " << c.value.Y << ", " << c.value.Width << ", " << c.value.Height
               << ") from " << c.before << " to " << c.after << " dpi";
  }
};

class RectangleScale : public ::testing::TestWithParam<RectangleCase> {};

// Width and height are rounded without looking at the location, so rectangles of equal size stay
// equal wherever they lie. The price is that a right or bottom edge can end up a pixel away from
// where scaling the edge itself would put it.
TEST_P(RectangleScale, ScalesLocationAndSizeEachOnItsOwn) {
  const RectangleCase c = GetParam();
  EXPECT_EQ(DpiHelper::Scale(c.before, c.after, c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RectangleScale,
    ::testing::Values(
        // Location 1.25 -> 1, size 3.75 -> 4.
        RectangleCase{96, 120, {1, 1, 3, 3}, {1, 1, 4, 4}},
        // The right edge follows location and size: 2 + 2 = 4, not round(4 x 1.25) = 5.
        RectangleCase{96, 120, {2, 2, 2, 2}, {2, 2, 2, 2}},
        RectangleCase{96, 144, {15, 16, 17, 10}, {22, 24, 26, 15}},
        RectangleCase{144, 96, {24, 25, 36, 3}, {16, 17, 24, 2}}));

// Runs without Initialize. At 96 dpi device and logical units are the same, so 15 stays 15.
TEST(DpiDevice, StartsAtNinetySixAndLogicalIsConstant) {
  EXPECT_EQ(DpiHelper::DeviceDpi(), 96u);
  EXPECT_EQ(DpiHelper::LogicalDpi(), 96u);
  EXPECT_EQ(DpiHelper::ToDevice(15), 15);
}

TEST(DpiDevice, InitializeTakesTheScreenResolution) {
  UseScreenDpi(144);
  EXPECT_EQ(DpiHelper::DeviceDpi(), 144u);
  EXPECT_EQ(DpiHelper::LogicalDpi(), 96u);
}

// A query that yields nothing leaves the last known resolution in place: 96 when none was ever
// read, and 120, not 96, after a successful read.
TEST(DpiDevice, FailedScreenQueryKeepsTheResolution) {
  auto display = std::make_shared<Halvex::Testing::FakeDisplay>();
  display->screenDpi = std::nullopt;
  Halvex::OS::InstallDisplay(display);
  DpiHelper::Initialize();
  EXPECT_EQ(DpiHelper::DeviceDpi(), 96u);

  UseScreenDpi(120);
  display->screenDpi = std::nullopt;
  // UseScreenDpi has installed a display of its own, so the failing one has to be put back before
  // Initialize asks again.
  Halvex::OS::InstallDisplay(display);
  DpiHelper::Initialize();
  EXPECT_EQ(DpiHelper::DeviceDpi(), 120u);
}

// ToDevice multiplies by 144 / 96 = 1.5 and ToLogical divides by it, each rounding its own result.
// The pairs here return to where they began: 15 gives 22, and 22 / 1.5 = 14.67 gives 15 again.
TEST(DpiDevice, ConversionsAtOneFortyFour) {
  UseScreenDpi(144);
  EXPECT_EQ(DpiHelper::ToDevice(16), 24);
  EXPECT_EQ(DpiHelper::ToDevice(15), 22);
  EXPECT_EQ(DpiHelper::ToLogical(24), 16);
  EXPECT_EQ(DpiHelper::ToLogical(23), 15);  // 15.33
  EXPECT_DOUBLE_EQ(DpiHelper::ToDevice(10.0), 15.0);
  EXPECT_DOUBLE_EQ(DpiHelper::ToLogical(15.0), 10.0);
  EXPECT_EQ(DpiHelper::ToDevice(Point{15, 16}), (Point{22, 24}));
  EXPECT_EQ(DpiHelper::ToLogical(Point{24, 22}), (Point{16, 15}));
  EXPECT_EQ(DpiHelper::ToDevice(Size{16, 5}), (Size{24, 8}));
  EXPECT_EQ(DpiHelper::ToLogical(Size{24, 8}), (Size{16, 5}));
  EXPECT_EQ(DpiHelper::ToDevice(Padding{16, 15, 3, 0}), (Padding{24, 22, 4, 0}));
  EXPECT_EQ(DpiHelper::ToLogical(Padding{24, 22, 4, 0}), (Padding{16, 15, 3, 0}));
  EXPECT_EQ(DpiHelper::ToDevice(Rectangle{15, 16, 3, 17}), (Rectangle{22, 24, 4, 26}));
  EXPECT_EQ(DpiHelper::ToLogical(Rectangle{22, 24, 4, 26}), (Rectangle{15, 16, 3, 17}));

  // Bitmap sides round like any other integer: 15 rows become 22.5 and so 22, and 23 rows come
  // back as 15.33 and so 15.
  const Halvex::Tools::Bitmap icon(16, 15);
  EXPECT_EQ(DpiHelper::ToDevice(icon).Size(), (Size{24, 22}));
  EXPECT_EQ(DpiHelper::ToLogical(Halvex::Tools::Bitmap(24, 23)).Size(), (Size{16, 15}));
}

}  // namespace
