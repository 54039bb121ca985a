// Window placements are kept in 96-DPI units so a dialog closed on one display opens at the
// same logical place and size on another.
#include <gtest/gtest.h>

#include "fakes/FakeForm.h"
#include "halvex/tools/settings/SettingsProvider.h"

namespace {

using Halvex::Fakes::FakeForm;
using Halvex::Tools::Rectangle;
using Halvex::Tools::SettingsProvider;
using Halvex::Tools::Size;

// Writing scales by 96 / DPI, so a left edge of 150 at 144 DPI is stored as 100. Reading scales by
// DPI / 96, so the same 100 becomes 125 at 120 DPI.
TEST(WindowBounds, AreStoredInLogicalUnitsAndScaledToTheReadingDpi) {
  const struct {
    int32_t readDpi;
    Rectangle expected;
  } cases[] = {
      {96, {100, 200, 400, 300}},
      {144, {150, 300, 600, 450}},
      {120, {125, 250, 500, 375}},
      {192, {200, 400, 800, 600}},
  };
  SettingsProvider store(144);
  FakeForm saved;
  saved.bounds = {150, 300, 600, 450};
  store.SetWindowBounds("ResetableWindowBounds$Dialog", 144, saved);
  EXPECT_EQ(store.Item("ResetableWindowBounds$Dialog"), "100,200,400,300");
  for (const auto& c : cases) {
    FakeForm restored;
    EXPECT_TRUE(store.GetWindowBounds("ResetableWindowBounds$Dialog", c.readDpi, restored));
    EXPECT_EQ(restored.bounds, c.expected) << c.readDpi;
  }
}

// Writing at 96 DPI stores the numbers unscaled, which leaves the rounding to the read; the last
// case writes at 192 DPI and so rounds while storing.
TEST(WindowBounds, RoundHalvesToTheEvenNeighbour) {
  SettingsProvider store;
  store.SetWindowBounds("k", 96, Rectangle{1, 1, 3, 3});
  EXPECT_EQ(store.GetWindowBounds("k", 120), (Rectangle{1, 1, 4, 4}));  // 1.25 -> 1, 3.75 -> 4
  store.SetWindowBounds("k", 96, Rectangle{1, 3, 5, 7});
  EXPECT_EQ(store.GetWindowBounds("k", 144), (Rectangle{2, 4, 8, 10}));  // 1.5 -> 2, 4.5 -> 4, 7.5 -> 8, 10.5 -> 10
  store.SetWindowBounds("k", 192, Rectangle{-3, 5, 300, 300});
  EXPECT_EQ(store.Item("k"), "-2,2,150,150");  // -1.5 -> -2, 2.5 -> 2
}

TEST(WindowBounds, AMissingOrMalformedValueLeavesTheWindowAlone) {
  // No row is valid for either reader: the count is wrong, an element is not a number, the
  // separator is wrong, or a width or height is not positive.
  const char* malformed[] = {"", "1,2,3", "1,2,3,4,5", "a,b,c,d", "1,2,0,5", "1,2,5,-5", "1;2;3;4"};
  for (const char* text : malformed) {
    SettingsProvider store;
    store.SetValue("k", text);
    FakeForm form;
    const Rectangle before = form.bounds;
    EXPECT_FALSE(store.GetWindowBounds("k", 120, form)) << text;
    EXPECT_FALSE(store.GetWindowSize("k", 120, form)) << text;
    EXPECT_EQ(form.bounds, before) << text;
    // Equal bounds alone would miss a call that set the same rectangle again, so the recorded
    // calls must be empty too.
    EXPECT_TRUE(form.setBoundsCalls.empty()) << text;
  }
  SettingsProvider empty;
  FakeForm form;
  EXPECT_FALSE(empty.GetWindowBounds("missing", 96, form));
  EXPECT_FALSE(empty.GetWindowSize("missing", 96, form));
  EXPECT_TRUE(form.setBoundsCalls.empty());
}

TEST(WindowBounds, ACoordinateTooLargeForTheDisplayIsRejected) {
  SettingsProvider store;
  store.SetValue("k", "2000000000,0,100,100");
  // At 192 DPI the left edge would double to 4000000000, past the int32_t maximum of 2147483647;
  // the whole rectangle is refused, not wrapped or clamped.
  EXPECT_EQ(store.GetWindowBounds("k", 192), std::nullopt);
}

TEST(WindowSize, ChangesOnlyTheSizeAndKeepsTheLocation) {
  SettingsProvider store(120);
  FakeForm saved;
  saved.bounds = {7, 9, 500, 250};
  store.SetWindowSize("PartsDialog", 120, saved);
  // Only width and height are stored, 500 x 96 / 120 = 400 and 250 x 96 / 120 = 200, so the saved
  // location 7, 9 is gone and the restored form keeps 11, 13.
  EXPECT_EQ(store.Item("PartsDialog"), "400,200");
  FakeForm restored;
  restored.bounds = {11, 13, 50, 50};
  EXPECT_TRUE(store.GetWindowSize("PartsDialog", 192, restored));
  EXPECT_EQ(restored.bounds, (Rectangle{11, 13, 800, 400}));
  EXPECT_EQ(store.GetWindowSize("PartsDialog", 96), (Size{400, 200}));
}

TEST(WindowPlacement, SurvivesAFileRoundTrip) {
  SettingsProvider store;
  // Each number divides evenly, for example -250 becomes -200, so the same DPI gives back the
  // exact rectangle, negative position included.
  store.SetWindowBounds("b", 120, Rectangle{-250, 125, 1000, 750});
  SettingsProvider loaded;
  ASSERT_TRUE(loaded.MergeXml(store.ToXml()));
  EXPECT_EQ(loaded.GetWindowBounds("b", 120), (Rectangle{-250, 125, 1000, 750}));
}

TEST(WindowPlacement, ANonPositiveDpiCountsAsTheLogicalDpi) {
  SettingsProvider store;
  // A DPI of 0 or -5 is taken as 96, so nothing is scaled and no division by zero can arise.
  store.SetWindowSize("s", 0, Size{300, 200});
  EXPECT_EQ(store.Item("s"), "300,200");
  EXPECT_EQ(store.GetWindowSize("s", -5), (Size{300, 200}));
}

}  // namespace
