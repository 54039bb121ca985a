// Custom colour numbers: first-come numbering from 10000, shared numbers for equal colours,
// opaque red for numbers not handed out, a fresh start at Initialize, and the refusal once
// every signed 16-bit number is used.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <stdexcept>

#include "halvex/application/images/CustomColors.h"

namespace {

using Halvex::Application::CustomColors;
using Halvex::Tools::Color;

// Numbers that were not handed out answer with this same value, so the colour alone cannot show
// whether a number is valid; IsEnableIndex decides that.
constexpr Color red = Color::FromRgb(255, 0, 0);

// A distinct opaque colour per n (n < 2^24).
Color Nth(uint32_t n) { return Color::FromArgb(0xFF000000u | n); }

// Expects numbering to begin at 10000 without calling Initialize, so no colour may have been
// numbered earlier in the process.
TEST(CustomColors, NumbersColoursInTheOrderTheyArrive) {
  const Color first = Color::FromRgb(10, 20, 30);
  const Color second = Color::FromRgb(40, 50, 60);
  EXPECT_EQ(CustomColors::GetPenColor(first), 10000);
  EXPECT_EQ(CustomColors::GetPenColor(second), 10001);
  EXPECT_EQ(CustomColors::GetPenColor(first), 10000);
  EXPECT_EQ(CustomColors::GetPenColor(second), 10001);
  EXPECT_EQ(CustomColors::Color(10000), first);
  EXPECT_EQ(CustomColors::Color(10001), second);
}

TEST(CustomColors, EqualValuesShareANumberAndAlphaCounts) {
  const int16_t a = CustomColors::GetPenColor(Color::FromRgb(1, 2, 3));
  // 0xFF010203 is the packed form of opaque (1, 2, 3), so both ways of building the colour must
  // find the same number. The next colour differs only in its alpha of 128 and needs its own.
  EXPECT_EQ(CustomColors::GetPenColor(Color::FromArgb(0xFF010203u)), a);
  const int16_t translucent = CustomColors::GetPenColor(Color::FromArgb(128, 1, 2, 3));
  EXPECT_NE(translucent, a);
  EXPECT_EQ(CustomColors::Color(translucent), Color::FromArgb(128, 1, 2, 3));
}

TEST(CustomColors, RedItselfCanBeNumbered) {
  const int16_t number = CustomColors::GetPenColor(red);
  EXPECT_TRUE(CustomColors::IsEnableIndex(number));
  EXPECT_EQ(CustomColors::Color(number), red);
}

TEST(CustomColors, NumbersNotHandedOutAreRedAndDisabled) {
  // Needs a process with nothing numbered yet, since even 10000 must be disabled. The values cover
  // both sides of the range and the int32_t limits, where careless index arithmetic would
  // overflow.
  const int32_t beforeAny[] = {10000, 9999, 0, -1, 1, 999, 1000, 32767, INT_MIN, INT_MAX};
  for (const int32_t index : beforeAny) {
    EXPECT_EQ(CustomColors::Color(index), red) << index;
    EXPECT_FALSE(CustomColors::IsEnableIndex(index)) << index;
  }
  CustomColors::GetPenColor(Color::FromRgb(0, 0, 1));
  CustomColors::GetPenColor(Color::FromRgb(0, 0, 2));
  const struct {
    int32_t index;
    bool valid;
  } afterTwo[] = {{9999, false}, {10000, true}, {10001, true}, {10002, false}, {-10000, false}, {INT_MAX, false}};
  for (const auto& c : afterTwo) {
    EXPECT_EQ(CustomColors::IsEnableIndex(c.index), c.valid) << c.index;
    // Valid numbers are left out because their colour is the numbered one, such as (0, 0, 1) for
    // 10000, and not red.
    if (!c.valid) {
      EXPECT_EQ(CustomColors::Color(c.index), red) << c.index;
    }
  }
}

TEST(CustomColors, InitializeStartsOver) {
  CustomColors::GetPenColor(Color::FromRgb(5, 5, 5));
  CustomColors::GetPenColor(Color::FromRgb(6, 6, 6));
  CustomColors::Initialize();
  EXPECT_FALSE(CustomColors::IsEnableIndex(10000));
  EXPECT_EQ(CustomColors::Color(10000), red);
  // This colour was numbered second before the reset. Getting 10000 now shows that the
  // colour-to-number side was cleared along with the number-to-colour side.
  EXPECT_EQ(CustomColors::GetPenColor(Color::FromRgb(6, 6, 6)), 10000);
  EXPECT_FALSE(CustomColors::IsEnableIndex(10001));
}

TEST(CustomColors, TheLastNumberIs32767AndANewColourAfterItIsRefused) {
  // Numbers 10000 to 32767 inclusive give 32767 - 10000 + 1 = 22768 places. The loop fills them
  // all, starting from an empty numbering, with n = 22767 receiving 32767.
  ASSERT_EQ(CustomColors::MaxCount, 22768u);
  for (uint32_t n = 0; n < CustomColors::MaxCount; ++n) {
    const int16_t number = CustomColors::GetPenColor(Nth(n));
    ASSERT_EQ(number, static_cast<int32_t>(10000 + n)) << n;
  }
  EXPECT_TRUE(CustomColors::IsEnableIndex(32767));
  EXPECT_EQ(CustomColors::Color(32767), Nth(CustomColors::MaxCount - 1));

  // Nth(22768) would need number 32768, which does not fit in int16_t, so the call throws instead
  // of wrapping to a negative number.
  EXPECT_THROW(CustomColors::GetPenColor(Nth(CustomColors::MaxCount)), std::overflow_error);
  // The refusal numbers nothing and repeats; colours numbered before still answer.
  EXPECT_THROW(CustomColors::GetPenColor(Nth(CustomColors::MaxCount)), std::overflow_error);
  EXPECT_FALSE(CustomColors::IsEnableIndex(32768));
  EXPECT_EQ(CustomColors::GetPenColor(Nth(0)), 10000);
  EXPECT_EQ(CustomColors::GetPenColor(Nth(CustomColors::MaxCount - 1)), 32767);
  EXPECT_EQ(CustomColors::Color(10000), Nth(0));

  // Initialize also ends the full state: the colour refused twice above now gets the first number.
  CustomColors::Initialize();
  EXPECT_EQ(CustomColors::GetPenColor(Nth(CustomColors::MaxCount)), 10000);
}

}  // namespace
