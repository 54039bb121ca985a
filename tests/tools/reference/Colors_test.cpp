/*
 * Exercises the colour and pen width tables: brightness arithmetic, cloning, copying over an
 * existing table, direct writes to entries, and loading XML. A colour table hands out its entries
 * as shared pointers, so several tests hold one across a change and then compare the pointer as
 * well as the values. That pins down which operations update an entry in place and which create a
 * new object. The fixture tests start from two small loaded tables; the others build their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "halvex/tools/reference/Colors.h"
#include "halvex/tools/reference/Widths.h"

namespace {

using namespace Halvex::Tools;

// Positive brightness moves each channel that percentage of the way to 255, negative the same way
// to 0. At 50, channel 100 becomes 100 + 155 * 0.5 = 177.5, expected as 178, and 0 becomes 127.5,
// expected as 128, so halves round up. At -50, 200 becomes 100.
TEST(ColorBrightness, MovesChannelsTowardsWhiteOrBlack) {
  struct Row {
    Color in;
    int32_t brightness;
    Color out;
  };
  const Row rows[] = {
      {Color::FromArgb(255, 10, 128, 200), 0, Color::FromArgb(255, 10, 128, 200)},
      {Color::FromArgb(255, 10, 128, 200), 100, Color::FromArgb(255, 255, 255, 255)},
      {Color::FromArgb(255, 10, 128, 200), -100, Color::FromArgb(255, 0, 0, 0)},
      {Color::FromArgb(255, 0, 100, 255), 50, Color::FromArgb(255, 128, 178, 255)},
      {Color::FromArgb(255, 0, 100, 200), -50, Color::FromArgb(255, 0, 50, 100)},
      {Color::FromArgb(128, 0, 0, 0), 100, Color::FromArgb(128, 255, 255, 255)},  // alpha kept
      {Color::FromArgb(255, 0, 100, 255), 250, Color::FromArgb(255, 255, 255, 255)},  // clamped
      {Color::FromArgb(255, 0, 100, 255), -250, Color::FromArgb(255, 0, 0, 0)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.brightness);
    EXPECT_EQ(Colors::ApplyBrightness(row.in, row.brightness), row.out);
  }
}

// The two tables share numbers 1 and 7, and only the normal one has 8. Copying between them
// therefore covers updating, dropping and adding an entry.
class ColorTables : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can dereference entries 1,
  // 7 and 8 without checking for null.
  void SetUp() override {
    ASSERT_TRUE(normal.LoadXml(R"(<Colors format="1">
      <Color index="1" name="Red" argb="FFFF0000"/><Color index="7" name="White" argb="FFFFFFFF"/>
      <Color index="8" name="Grey" argb="FF808080"/></Colors>)"));
    ASSERT_TRUE(blackBack.LoadXml(R"(<Colors format="1">
      <Color index="1" name="Red" argb="FFFF4040"/><Color index="7" name="Black" argb="FF000000"/></Colors>)"));
  }
  Colors normal;
  Colors blackBack;
};

TEST_F(ColorTables, CloneAppliesBrightnessAndLeavesTheSource) {
  const auto dark = normal.Clone(-100);
  EXPECT_EQ(dark->Item(7)->Color, Color::FromRgb(0, 0, 0));
  EXPECT_EQ(dark->Item(7)->Name, "White");
  EXPECT_EQ(normal.Item(7)->Color, Color::FromRgb(255, 255, 255));
  // Writing through the clone's entry shows that Clone makes new entry objects; a shared one would
  // change the source as well.
  dark->Item(1)->Color = Color::FromRgb(1, 2, 3);
  EXPECT_EQ(normal.Item(1)->Color, Color::FromRgb(255, 0, 0));
}

TEST_F(ColorTables, CopyToRefreshesTheTargetInPlace) {
  // A display table made from the normal colours and held by a reader...
  const std::shared_ptr<Colors> display = normal.Clone(0);
  // Held from before the copy, so that a replaced entry would show up as a different pointer.
  const std::shared_ptr<ColorItem> heldEntry = display->Item(1);
  // ...switched to the black-background table: the same objects show the new colours.
  blackBack.CopyTo(*display, 0);
  EXPECT_EQ(display->Count(), 2u);
  EXPECT_FALSE(display->IsEnableIndex(8));  // an entry the source lacks goes
  EXPECT_EQ(display->Item(7)->Color, Color::FromRgb(0, 0, 0));
  EXPECT_EQ(heldEntry->Color, Color::FromRgb(255, 64, 64));
  EXPECT_EQ(display->Item(1), heldEntry);
  // And back, with a brightness.
  normal.CopyTo(*display, 100);
  // Entry 8 is created again, and brightness 100 turns its grey 808080 into white.
  EXPECT_EQ(display->Count(), 3u);
  EXPECT_EQ(display->Item(8)->Color, Color::FromRgb(255, 255, 255));
  EXPECT_EQ(blackBack.Item(7)->Color, Color::FromRgb(0, 0, 0));  // the source is untouched
}

// The numbers interleave: 1 and 5 are in both tables, 2, 7 and 9 must go, 3 and 8 must come in.
// Drops and inserts thus fall between kept entries and at the end.
TEST(ColorCopy, TheTargetKeepsItsEntryObjectsOfTheNumbersBothHave) {
  Colors source, target;
  // The blue channel carries the entry's number, which later proves each target entry took its own
  // source colour.
  for (const int32_t index : {1, 3, 5, 8}) source.SetItem(index, Color::FromRgb(0, 0, static_cast<uint8_t>(index)));
  for (const int32_t index : {1, 2, 5, 7, 9}) target.SetItem(index, Color::FromRgb(9, 9, 9), "old");
  const std::shared_ptr<ColorItem> one = target.Item(1), five = target.Item(5);
  source.CopyTo(target, 0);
  std::vector<int32_t> numbers;
  for (const auto& item : target.Items()) numbers.push_back(item->Index);
  EXPECT_EQ(numbers, (std::vector<int32_t>{1, 3, 5, 8}));
  EXPECT_EQ(target.Item(1), one);
  EXPECT_EQ(target.Item(5), five);
  for (const int32_t index : {1, 3, 5, 8}) {
    EXPECT_EQ(target.Item(index)->Color, Color::FromRgb(0, 0, static_cast<uint8_t>(index))) << index;
    // The name is copied too: "old" gives way to the source's empty name even on a kept object.
    EXPECT_EQ(target.Item(index)->Name, "") << index;
  }
  EXPECT_FALSE(target.IsEnableIndex(2));
  EXPECT_FALSE(target.IsEnableIndex(9));
}

TEST_F(ColorTables, EntriesAreWrittenThroughItem) {
  normal.Item(7)->Color = Color::FromRgb(127, 127, 127);
  EXPECT_EQ(normal.Item(7)->Color, Color::FromRgb(127, 127, 127));
  // An unknown number gives null instead of a new entry.
  EXPECT_EQ(normal.Item(99), nullptr);
  EXPECT_FALSE(normal.IsEnableIndex(0));
  normal.SetItem(3, Color::FromRgb(0, 0, 255), "Blue");
  ASSERT_EQ(normal.Count(), 4u);
  EXPECT_EQ(normal.Items()[1]->Index, 3);  // kept in number order
  EXPECT_EQ(normal.Item(8)->Name, "Grey");
  EXPECT_TRUE(normal.Remove(3));
  EXPECT_FALSE(normal.IsEnableIndex(3));
  // Adding 3 moved entry 8 one place along and removing it moved it back, so a lookup working from
  // outdated positions would fail here.
  EXPECT_EQ(normal.Item(8)->Name, "Grey");
}

TEST(ColorFile, EntriesInNumberOrderWhateverTheFileOrder) {
  const struct {
    const char* what;
    const char* entries;
    std::vector<std::pair<int32_t, std::string>> expected;  // number and name, in table order
  } cases[] = {
      {"ascending", R"(<Color index="1" name="a" argb="FF000001"/><Color index="5" argb="FF000005"/>
                       <Color index="9" name="c" argb="FF000009"/>)",
       {{1, "a"}, {5, ""}, {9, "c"}}},
      {"descending", R"(<Color index="9" name="c" argb="FF000009"/><Color index="5" argb="FF000005"/>
                        <Color index="1" name="a" argb="FF000001"/>)",
       {{1, "a"}, {5, ""}, {9, "c"}}},
      {"a number repeated: the later entry wins", R"(<Color index="2" name="first" argb="FF000001"/>
                        <Color index="4" argb="FF000004"/><Color index="2" name="second" argb="FF000002"/>)",
       {{2, "second"}, {4, ""}}},
      {"other elements between", R"(<Color index="3" argb="FF000003"/><Other/><Color index="4" argb="FF000004"/>)",
       {{3, ""}, {4, ""}}},
      {"none", "", {}},
  };
  for (const auto& c : cases) {
    Colors colors;
    // Put in before loading to show that LoadXml replaces the content and does not merge into it.
    colors.SetItem(100, Color::FromRgb(1, 1, 1), "replaced by the file");
    ASSERT_TRUE(colors.LoadXml(std::string("<Colors format=\"1\">") + c.entries + "</Colors>")) << c.what;
    std::vector<std::pair<int32_t, std::string>> read;
    for (const auto& item : colors.Items()) read.emplace_back(item->Index, item->Name);
    EXPECT_EQ(read, c.expected) << c.what;
    for (const auto& [index, name] : c.expected) {
      ASSERT_TRUE(colors.Item(index)) << c.what << " " << index;
      EXPECT_EQ(colors.Item(index)->Name, name) << c.what;
      // The low byte of each colour equals its number. For the repeated number 2 the losing entry
      // has 1 there, so a 2 proves that the colour, and not just the name, came from the later
      // one.
      EXPECT_EQ(colors.Item(index)->Color.Argb & 0xFFu, index == 2 ? 2u : static_cast<uint32_t>(index)) << c.what;
    }
    EXPECT_FALSE(colors.IsEnableIndex(100)) << c.what;
  }
  // An entry held from a loaded table stays valid and shared after the table changes.
  Colors colors;
  ASSERT_TRUE(colors.LoadXml(R"(<Colors format="1"><Color index="1" argb="FF000001"/><Color index="3" argb="FF000003"/></Colors>)"));
  const std::shared_ptr<ColorItem> held = colors.Item(3);
  colors.SetItem(2, Color::FromRgb(0, 0, 2));
  colors.Remove(1);
  // Setting a number that is present writes into the existing object, which is why the held
  // pointer sees "nine".
  colors.SetItem(3, Color::FromRgb(0, 0, 9), "nine");
  EXPECT_EQ(held->Name, "nine");
  EXPECT_EQ(colors.Item(3), held);
  EXPECT_EQ(colors.Items().front()->Index, 2);
  const Colors copy(colors);
  EXPECT_NE(copy.Item(3), held);  // a copy's entries are its own
  EXPECT_EQ(*copy.Item(3), *held);
}

// The file lists 3 before 1, yet the items come out in number order. A number without a width
// gives nullopt, not zero.
TEST(WidthTable, LooksUpByPenWidthNumber) {
  Widths widths;
  ASSERT_TRUE(widths.LoadXml(R"(<Widths format="1"><Width index="3" width="0.5"/><Width index="1" width="0.13"/></Widths>)"));
  EXPECT_EQ(widths.Width(1), 0.13);
  EXPECT_EQ(widths.Width(3), 0.5);
  EXPECT_EQ(widths.Width(2), std::nullopt);
  EXPECT_TRUE(widths.IsEnableIndex(3));
  EXPECT_EQ(widths.Items().front().Index, 1);
}

}  // namespace
