// The named system colours: pen colour number mapping, choice between the normal and the
// black-background colour, the workspace colour before the local settings are loaded, and the
// fixed layer mask colours.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>

#include "application/settings/LocalSettingsState.h"
#include "halvex/application/images/ColorSettings.h"
#include "halvex/application/images/SystemColors.h"
#include "halvex/math/View.h"
#include "halvex/os/SystemColorsOs.h"
#include "halvex/tools/usersettings/SystemColors.h"

namespace {

using Halvex::Application::ColorSettings;
using Halvex::Application::SystemColors;
using Halvex::Math::View;
using Halvex::Tools::Color;
using Halvex::Tools::SystemColorItem;
using Halvex::Tools::SystemColorNo;
using Halvex::Tools::SystemColorNoCount;

// Distinct colours per item: the normal colour encodes the number, the black-background
// colour the number with another marker, so a mix-up shows which item answered.
Color NormalOf(int32_t no) { return Color::FromRgb(10, static_cast<uint8_t>(no), 20); }
// The green part carries the item number, while red and blue tell the two variants apart: item 12
// is (10, 12, 20) or (200, 12, 210). The cast to uint8_t keeps items distinct only up to number
// 255.
Color BlackOf(int32_t no) { return Color::FromRgb(200, static_cast<uint8_t>(no), 210); }

void SetBlackBack(bool value) { ColorSettings::SetBlackBack(value); }

// Gives every item a known pair of colours and installs the set where SystemColors looks for it,
// in the local settings state.
class SystemColorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    set = std::make_shared<Halvex::Tools::SystemColors>();
    // Item numbers run from 1 up to and including SystemColorNoCount. None is not among them and
    // has no item.
    for (int32_t no = 1; no <= SystemColorNoCount; ++no) {
      // Odd numbers use their black-background colour, even numbers do not.
      set->SetItem(static_cast<SystemColorNo>(no), SystemColorItem{NormalOf(no), BlackOf(no), no % 2 == 1});
    }
    // The state and the fixture share one object, so a later SetItem through set is seen by
    // SystemColors at once.
    Halvex::Application::Detail::LocalSettingsState().systemColors = set;
  }

  std::shared_ptr<Halvex::Tools::SystemColors> set;
};

// Pairs a pen colour number with the item it stands for. The index is 32 bits wide so that the
// table can hold values far outside the range.
struct MappingCase {
  int32_t index;
  SystemColorNo expected;
};

// 1000 to 1009 map to items in an order unrelated to the item numbers, so the mapping cannot be
// computed from an offset. 999 and 1010 test the edges. 13 is the item number of Temporary, which
// must not pass for a pen colour number. INT_MIN and INT_MAX would expose arithmetic that
// overflows.
const MappingCase mappingCases[] = {
    {1000, SystemColorNo::Temporary},
    {1001, SystemColorNo::Paper},
    {1002, SystemColorNo::ArchiBaseLine},
    {1003, SystemColorNo::Rubber},
    {1004, SystemColorNo::DrawingsComparisonAdd},
    {1005, SystemColorNo::DrawingsComparisonDelete},
    {1006, SystemColorNo::InterferenceTargetEntity1},
    {1007, SystemColorNo::InterferenceTargetEntity2},
    {1008, SystemColorNo::InfipointsImageRubber},
    {1009, SystemColorNo::InfipointsImageInnerRubber},
    {999, SystemColorNo::None},
    {1010, SystemColorNo::None},
    {0, SystemColorNo::None},
    {1, SystemColorNo::None},
    {13, SystemColorNo::None},
    {10000, SystemColorNo::None},
    {-1000, SystemColorNo::None},
    {INT_MIN, SystemColorNo::None},
    {INT_MAX, SystemColorNo::None},
};

TEST(SystemColorsMapping, PenColorNumbersMapToSystemColorNumbers) {
  for (const MappingCase& c : mappingCases) {
    EXPECT_EQ(SystemColors::ToSystemColorNo(c.index), c.expected) << c.index;
    // The two functions must agree: an index is enabled exactly when it maps to something other
    // than None.
    EXPECT_EQ(SystemColors::IsEnableIndex(c.index), c.expected != SystemColorNo::None) << c.index;
  }
}

// Ties the named constants to the same mapping, so renumbering one without the other fails here.
TEST(SystemColorsMapping, IndexConstantsNameTheirColours) {
  const MappingCase constants[] = {
      {SystemColors::Index::Temporary, SystemColorNo::Temporary},
      {SystemColors::Index::ArchiBaseLine, SystemColorNo::ArchiBaseLine},
      {SystemColors::Index::Rubber, SystemColorNo::Rubber},
      {SystemColors::Index::DrawingsComparisonAdd, SystemColorNo::DrawingsComparisonAdd},
      {SystemColors::Index::DrawingsComparisonDelete, SystemColorNo::DrawingsComparisonDelete},
      {SystemColors::Index::InterferenceTargetEntity1, SystemColorNo::InterferenceTargetEntity1},
      {SystemColors::Index::InterferenceTargetEntity2, SystemColorNo::InterferenceTargetEntity2},
      {SystemColors::Index::InfipointsImageRubber, SystemColorNo::InfipointsImageRubber},
      {SystemColors::Index::InfipointsImageInnerRubber, SystemColorNo::InfipointsImageInnerRubber},
  };
  for (const MappingCase& c : constants) EXPECT_EQ(SystemColors::ToSystemColorNo(c.index), c.expected) << c.index;
  // The same type as the pen numbers, so both can be stored in the same 16-bit field.
  static_assert(std::is_same_v<decltype(SystemColors::Index::Rubber), const int16_t>);
}

// blackBack is the setting for the whole drawing, useBlackBack the flag of the single item.
struct BackgroundCase {
  const char* name;
  bool blackBack;
  bool useBlackBack;
  bool expectBlack;
};

// All four combinations: the black-background colour is expected only when both the setting and
// the item's flag are on.
const BackgroundCase backgroundCases[] = {
    {"normal background, item uses black", false, true, false},
    {"normal background, item does not", false, false, false},
    {"black background, item uses black", true, true, true},
    {"black background, item does not", true, false, false},
};

TEST_F(SystemColorsTest, ColorChoosesByBackgroundAndTheItemsFlag) {
  for (const BackgroundCase& c : backgroundCases) {
    SCOPED_TRACE(c.name);
    // Replaces the item the fixture made, whose even number 12 leaves the flag off. The new item
    // is set in each round, so no case depends on the one before.
    set->SetItem(SystemColorNo::Rubber, SystemColorItem{NormalOf(12), BlackOf(12), c.useBlackBack});
    SetBlackBack(c.blackBack);
    const Color expected = c.expectBlack ? BlackOf(12) : NormalOf(12);
    EXPECT_EQ(SystemColors::Color(SystemColorNo::Rubber), expected);
    // Pen colour number 1003 reaches the same item as the enum value and the named function, so
    // all three must return one colour.
    EXPECT_EQ(SystemColors::Color(int32_t{SystemColors::Index::Rubber}), expected);
    EXPECT_EQ(SystemColors::Rubber(), expected);
  }
}

// property points to a static member function without parameters, so the test can call the named
// colours in a loop.
struct NamedCase {
  Color (*property)();
  SystemColorNo no;
};

// Builds both halves of a row from one name, so a function cannot be paired with another item's
// number by mistake.
#define HALVEX_NAMED(name) {&SystemColors::name, SystemColorNo::name}
const NamedCase namedCases[] = {
    HALVEX_NAMED(AxisX), HALVEX_NAMED(AxisY), HALVEX_NAMED(AxisZ), HALVEX_NAMED(AxisNone),
    HALVEX_NAMED(SelectedEntity), HALVEX_NAMED(SelectedExternalEntity), HALVEX_NAMED(SearchEntity),
    HALVEX_NAMED(SearchExternalEntity), HALVEX_NAMED(EditingEntity), HALVEX_NAMED(DisableEntity),
    HALVEX_NAMED(SearchPoint), HALVEX_NAMED(Rubber), HALVEX_NAMED(Temporary), HALVEX_NAMED(CalcRubberBack),
    HALVEX_NAMED(CalcRubberRedBack), HALVEX_NAMED(CalcRubberFrame), HALVEX_NAMED(ViewportFrame),
    HALVEX_NAMED(ViewportClip), HALVEX_NAMED(ViewportGrid), HALVEX_NAMED(FloorHeightLine),
    HALVEX_NAMED(FloorHeightLineText), HALVEX_NAMED(FloorHeightLineTextBack), HALVEX_NAMED(ArchiBaseLine),
    HALVEX_NAMED(ArchiBaseLineText), HALVEX_NAMED(ArchiBaseLineTextBack), HALVEX_NAMED(CrossCursor),
    HALVEX_NAMED(Measure), HALVEX_NAMED(Paper), HALVEX_NAMED(PaperShadow), HALVEX_NAMED(PaperBackground),
    HALVEX_NAMED(PaperSizeText), HALVEX_NAMED(PDFBackground), HALVEX_NAMED(ShadingSelectedEntity),
    HALVEX_NAMED(ShadingMeasure), HALVEX_NAMED(ShadingLeader), HALVEX_NAMED(ShadingSelectFace),
    HALVEX_NAMED(ShadingRuler), HALVEX_NAMED(ShadingRulerText), HALVEX_NAMED(ShadingGridLine),
    HALVEX_NAMED(ShadingGridLineMark), HALVEX_NAMED(ShadingGridLineMarkBackground),
    HALVEX_NAMED(ReadOnlyProperty), HALVEX_NAMED(DrawingsComparisonAdd), HALVEX_NAMED(DrawingsComparisonDelete),
    HALVEX_NAMED(InterferenceTargetEntity1), HALVEX_NAMED(InterferenceTargetEntity2),
    HALVEX_NAMED(InfipointsImageRubber), HALVEX_NAMED(InfipointsImageInnerRubber), HALVEX_NAMED(RibonItemBorder),
    HALVEX_NAMED(RibonItemText), HALVEX_NAMED(CheckModeUnsetEntity), HALVEX_NAMED(AutoConnectionShaft),
    HALVEX_NAMED(AutoConnectionMainRoute), HALVEX_NAMED(AutoConnectionAvoidance),
    HALVEX_NAMED(AutoConnectionOtherRoom), HALVEX_NAMED(FireProof), HALVEX_NAMED(SemiFireProof),
    HALVEX_NAMED(NoFireProof),
};
#undef HALVEX_NAMED

TEST_F(SystemColorsTest, EveryNamedColourReadsItsOwnItem) {
  // Compares the row count with the number of items while compiling: a newly added item stops the
  // build until the table has a row for it.
  static_assert(std::size(namedCases) == SystemColorNoCount);
  for (const bool blackBack : {false, true}) {
    SetBlackBack(blackBack);
    for (const NamedCase& c : namedCases) {
      const auto no = static_cast<int32_t>(c.no);
      // && binds tighter than ?:, so this reads as (black background and odd number) ? black :
      // normal. On black, item 1 gives BlackOf(1) and item 2 still gives NormalOf(2).
      const Color expected = blackBack && no % 2 == 1 ? BlackOf(no) : NormalOf(no);
      EXPECT_EQ(c.property(), expected) << "no " << no << (blackBack ? " on black" : "");
      EXPECT_EQ(SystemColors::Color(c.no), expected) << "no " << no;
    }
  }
}

// The black background is switched on so that odd and even items answer with different variants,
// which also tests that the flag is respected on this path.
TEST_F(SystemColorsTest, PenColorNumbersGiveTheColourOfTheirItem) {
  SetBlackBack(true);
  for (const MappingCase& c : mappingCases) {
    // Numbers that map to None have no colour to compare; asking for one throws, as the next test
    // shows.
    if (c.expected == SystemColorNo::None) continue;
    EXPECT_EQ(SystemColors::Color(c.index), SystemColors::Color(c.expected)) << c.index;
  }
  // Temporary is item 13, odd, and Paper is item 28, even, so the two expectations cover both
  // variants.
  EXPECT_EQ(SystemColors::Color(1000), BlackOf(13)) << "1000 is the temporary colour, which uses black";
  EXPECT_EQ(SystemColors::Color(1001), NormalOf(28)) << "1001 is the paper colour, which does not";
}

// 5 is a valid int but maps to None, and None has no item. Callers should ask IsEnableIndex first
// if the number may be an ordinary pen colour.
TEST_F(SystemColorsTest, AnUnmappedPenColorNumberNeedsANamedColour) {
  EXPECT_THROW(SystemColors::Color(5), std::out_of_range);
  EXPECT_THROW(SystemColors::Color(SystemColorNo::None), std::out_of_range);
}

// The casts produce values that are none of the named axes. They must end up at AxisNone and not
// throw.
TEST_F(SystemColorsTest, AxisPicksTheAxisColour) {
  const struct {
    View::Axis axis;
    SystemColorNo expected;
  } cases[] = {
      {View::Axis::X, SystemColorNo::AxisX},
      {View::Axis::Y, SystemColorNo::AxisY},
      {View::Axis::Z, SystemColorNo::AxisZ},
      {View::Axis::None, SystemColorNo::AxisNone},
      {static_cast<View::Axis>(4), SystemColorNo::AxisNone},
      {static_cast<View::Axis>(-1), SystemColorNo::AxisNone},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SystemColors::Axis(c.axis), NormalOf(static_cast<int32_t>(c.expected)))
        << static_cast<int32_t>(c.axis);
  }
}

TEST_F(SystemColorsTest, DisableEntityOfNormalColorIgnoresTheBackground) {
  // Item 10 is even, so the fixture leaves its flag off and both variants would look alike.
  // Setting it to true makes the background matter.
  set->SetItem(SystemColorNo::DisableEntity, SystemColorItem{NormalOf(10), BlackOf(10), true});
  for (const bool blackBack : {false, true}) {
    SetBlackBack(blackBack);
    EXPECT_EQ(SystemColors::DisableEntityOfNormalColor(), NormalOf(10)) << blackBack;
  }
  // The loop ended with the black background on, so the ordinary function now gives the other
  // colour and proves that the setting had an effect.
  EXPECT_EQ(SystemColors::DisableEntity(), BlackOf(10));
}

TEST_F(SystemColorsTest, ItemIsTheSetsItemAndFollowsChangesOfTheSet) {
  // item is a copy taken before the change, so SetItem below does not alter it.
  const SystemColorItem item = SystemColors::Item(SystemColorNo::CrossCursor);
  EXPECT_EQ(item, set->Item(SystemColorNo::CrossCursor));
  const SystemColorItem changed{Color::FromRgb(1, 2, 3), Color::FromRgb(4, 5, 6), true};
  set->SetItem(SystemColorNo::CrossCursor, changed);
  // Read again after the change: SystemColors must go to the set on each call and not keep an
  // earlier answer.
  EXPECT_EQ(SystemColors::Item(SystemColorNo::CrossCursor), changed);
  SetBlackBack(true);
  EXPECT_EQ(SystemColors::CrossCursor(), Color::FromRgb(4, 5, 6));
}

TEST_F(SystemColorsTest, ANewSetReplacesTheOldOne) {
  auto other = std::make_shared<Halvex::Tools::SystemColors>();
  other->SetItem(SystemColorNo::Measure, SystemColorItem{Color::FromRgb(9, 8, 7), Color::FromRgb(6, 5, 4), false});
  // Swapping the pointer is enough. The next call reads from the new set, with nothing to refresh
  // in between.
  Halvex::Application::Detail::LocalSettingsState().systemColors = other;
  EXPECT_EQ(SystemColors::Measure(), Color::FromRgb(9, 8, 7));
}

// A null set stands for the time before the local settings are loaded. Every way of asking for a
// colour then gives the workspace colour, so drawing can start early.
TEST(SystemColorsBeforeLocalSettings, ColoursAreTheWorkspaceColour) {
  Halvex::Application::Detail::LocalSettingsState().systemColors = nullptr;
  const Color workspace = Halvex::OS::ApplicationWorkspaceColor();
  EXPECT_EQ(workspace.A(), 255);
  // Even with a black background there is no item to take a variant from, so the fallback stays
  // the same.
  SetBlackBack(true);
  EXPECT_EQ(SystemColors::Color(SystemColorNo::SelectedEntity), workspace);
  EXPECT_EQ(SystemColors::Color(int32_t{SystemColors::Index::Rubber}), workspace);
  EXPECT_EQ(SystemColors::AxisX(), workspace);
  EXPECT_EQ(SystemColors::Axis(View::Axis::Z), workspace);
}

// These two have no fallback: an item or its normal colour exists only in a set, so they throw
// std::logic_error without one. Call them only after the local settings are loaded.
TEST(SystemColorsBeforeLocalSettings, ItemAndDisableEntityOfNormalColorNeedTheSet) {
  Halvex::Application::Detail::LocalSettingsState().systemColors = nullptr;
  EXPECT_THROW(SystemColors::Item(SystemColorNo::AxisX), std::logic_error);
  EXPECT_THROW(SystemColors::DisableEntityOfNormalColor(), std::logic_error);
}

// Runs without the fixture because these colours are constants and need no set. The expected
// values are in the order alpha, red, green, blue.
TEST(SystemColorsLayerMasks, AreFixedOpaqueColours) {
  const struct {
    Color actual;
    Color expected;
  } cases[] = {
      {SystemColors::LayerMaskAll(), Color::FromArgb(255, 173, 216, 230)},
      {SystemColors::LayerMaskLayoutTabGroup(), Color::FromArgb(255, 255, 250, 205)},
      {SystemColors::LayerMaskLayout(), Color::FromArgb(255, 255, 255, 255)},
      {SystemColors::LayerMaskViewport(), Color::FromArgb(255, 255, 182, 193)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

}  // namespace
