/*
 * Checks the table of user interface colours: lookup by name and number, reading definitions and
 * user files, copying, and the choice of colour for drawing. A SystemColors object holds current
 * colours and a set of defaults beside them. Initialize sets both from a definitions file, Load
 * then lays a user file over the current colours, and ToXml writes those that differ from the
 * defaults. Initialize therefore has to come before Load, as it starts again from the built-in
 * set.
 */
#include <gtest/gtest.h>

#include <set>

#include "halvex/tools/usersettings/SystemColors.h"
#include "support/TempDir.h"

namespace {

using namespace Halvex::Tools;
using Halvex::Testing::TempDir;

// Every named colour of the user interface, by number.
struct NamedColor {
  int number;
  const char* name;
};
// Numbers run from 1 to 58 without gaps. The first test compares the length of this list with
// SystemColorNoCount, so a colour added to the enum and its count needs a row here too.
constexpr NamedColor kNamed[] = {
    {1, "AxisX"}, {2, "AxisY"}, {3, "AxisZ"}, {4, "AxisNone"}, {5, "SelectedEntity"}, {6, "SelectedExternalEntity"},
    {7, "SearchEntity"}, {8, "SearchExternalEntity"}, {9, "EditingEntity"}, {10, "DisableEntity"},
    {11, "SearchPoint"}, {12, "Rubber"}, {13, "Temporary"}, {14, "CalcRubberBack"}, {15, "CalcRubberRedBack"},
    {16, "CalcRubberFrame"}, {17, "ViewportFrame"}, {18, "ViewportClip"}, {19, "ViewportGrid"},
    {20, "FloorHeightLine"}, {21, "FloorHeightLineText"}, {22, "FloorHeightLineTextBack"}, {23, "ArchiBaseLine"},
    {24, "ArchiBaseLineText"}, {25, "ArchiBaseLineTextBack"}, {26, "CrossCursor"}, {27, "Measure"}, {28, "Paper"},
    {29, "PaperShadow"}, {30, "PaperBackground"}, {31, "PaperSizeText"}, {32, "PDFBackground"},
    {33, "ShadingSelectedEntity"}, {34, "ShadingMeasure"}, {35, "ShadingLeader"}, {36, "ShadingSelectFace"},
    {37, "ShadingRuler"}, {38, "ShadingRulerText"}, {39, "ShadingGridLine"}, {40, "ShadingGridLineMark"},
    {41, "ShadingGridLineMarkBackground"}, {42, "ReadOnlyProperty"}, {43, "DrawingsComparisonAdd"},
    {44, "DrawingsComparisonDelete"}, {45, "InterferenceTargetEntity1"}, {46, "InterferenceTargetEntity2"},
    {47, "InfipointsImageRubber"}, {48, "InfipointsImageInnerRubber"}, {49, "RibonItemBorder"},
    {50, "RibonItemText"}, {51, "CheckModeUnsetEntity"}, {52, "AutoConnectionShaft"},
    {53, "AutoConnectionMainRoute"}, {54, "AutoConnectionAvoidance"}, {55, "AutoConnectionOtherRoom"},
    {56, "FireProof"}, {57, "SemiFireProof"}, {58, "NoFireProof"}};

TEST(SystemColorNames, EveryNamedColourExistsByNameAndNumber) {
  const SystemColors colors;
  for (const NamedColor& c : kNamed) {
    SCOPED_TRACE(c.name);
    const auto no = static_cast<SystemColorNo>(c.number);
    EXPECT_EQ(SystemColorName(no), c.name);
    ASSERT_EQ(SystemColorNoFromName(c.name), no);
    // Comparing addresses rather than values proves that both lookups reach the same stored item,
    // even where two colours happen to look alike.
    EXPECT_EQ(&colors.Item(c.name), &colors.Item(no));
    // Built-in colours are visible (a transparent default would draw nothing).
    EXPECT_NE(colors.Item(no).NormalColor.A(), 0);
  }
  EXPECT_EQ(std::size(kNamed), static_cast<size_t>(SystemColorNoCount));
}

TEST(SystemColorNames, UnknownNumbersAndNamesAreRefused) {
  const SystemColors colors;
  // 0 and 59 lie just outside the valid range of 1 to 58.
  for (int number : {0, -1, 59, 1000}) {
    EXPECT_EQ(SystemColorName(static_cast<SystemColorNo>(number)), "") << number;
    EXPECT_THROW(colors.Item(static_cast<SystemColorNo>(number)), std::out_of_range) << number;
  }
  // Names match exactly: a different case or a trailing space is enough to be refused. The name
  // lookup reports this with an empty optional, while Item throws.
  for (const char* name : {"", "None", "axisx", "AxisX ", "Ribbon"}) {
    EXPECT_FALSE(SystemColorNoFromName(name).has_value()) << name;
    EXPECT_THROW(colors.Item(name), std::out_of_range) << name;
  }
}

// Covers a complete entry, one with just a normal colour, and a name that is not in the list
// above. Initialize is expected to succeed with this text, so an unknown name does not make the
// file fail.
constexpr char kDefinitions[] = R"(<?xml version="1.0" encoding="utf-8"?>
<SystemColors format="1">
  <Color name="AxisX" normal="#FFAA0000" blackBack="#FFFF8080" useBlackBack="true"/>
  <Color name="Rubber" normal="#00FF00"/>
  <Color name="FutureColour" normal="#FF000000"/>
</SystemColors>)";

class SystemColorsFiles : public ::testing::Test {
 protected:
  // Must stay declared before definitions, whose initializer writes into this directory; members
  // are initialized in order of declaration.
  TempDir dir;
  std::string definitions = dir.Write("SystemColors_EN.xml", kDefinitions);
};

TEST_F(SystemColorsFiles, InitializeDefinesCurrentColoursAndDefaults) {
  SystemColors colors;
  // Held as copies, not references, because Initialize may change the items inside colors before
  // they are compared.
  const SystemColorItem builtInRubber = colors.Item(SystemColorNo::Rubber);
  const SystemColorItem builtInAxisY = colors.Item(SystemColorNo::AxisY);
  colors.SetItem(SystemColorNo::AxisY, {Color::FromRgb(1, 1, 1), {}, false});
  ASSERT_TRUE(colors.Initialize(definitions));
  EXPECT_EQ(colors.Item(SystemColorNo::AxisX),
            (SystemColorItem{Color::FromArgb(0xFFAA0000u), Color::FromArgb(0xFFFF8080u), true}));
  // Attributes left out keep the built-in values; "#RRGGBB" is opaque.
  EXPECT_EQ(colors.Item(SystemColorNo::Rubber).NormalColor, Color::FromRgb(0, 255, 0));
  EXPECT_EQ(colors.Item(SystemColorNo::Rubber).BlackBackColor, builtInRubber.BlackBackColor);
  // Initialize starts from the built-in set, not from earlier changes.
  EXPECT_EQ(colors.Item(SystemColorNo::AxisY), builtInAxisY);
  // Initialize sets the default along with the current colour, so a freshly initialized table
  // counts as unchanged.
  EXPECT_EQ(colors.DefaultItem(SystemColorNo::AxisX), colors.Item(SystemColorNo::AxisX));
}

TEST_F(SystemColorsFiles, InitializeFailureChangesNothing) {
  // In order: no content, an unclosed root, a wrong root element, and well-formed XML with a
  // malformed colour. One bad colour value is enough to refuse the whole file.
  for (const char* contents : {"", "<SystemColors>", "<Other/>", R"(<SystemColors><Color name="AxisX" normal="#1"/></SystemColors>)"}) {
    SystemColors colors;
    // Makes the table differ from the built-in set, so that a failed Initialize which had already
    // reset the colours would be noticed.
    colors.SetItem(SystemColorNo::AxisZ, {Color::FromRgb(7, 7, 7), {}, false});
    const SystemColors before = colors;
    EXPECT_FALSE(colors.Initialize(dir.Write("bad.xml", contents))) << contents;
    EXPECT_TRUE(colors == before) << contents;
  }
  SystemColors colors;
  EXPECT_FALSE(colors.Initialize(dir.File("missing.xml")));
  EXPECT_TRUE(colors == SystemColors());
}

TEST_F(SystemColorsFiles, UserFileHoldsOnlyChangedColoursAndLoadsOverTheDefinitions) {
  SystemColors user;
  ASSERT_TRUE(user.Initialize(definitions));
  // The root element does not match this search, because "<SystemColors" has other letters after
  // the bracket.
  EXPECT_EQ(user.ToXml().find("<Color"), std::string::npos) << "nothing changed, nothing to write";
  const SystemColorItem measure{Color::FromRgb(10, 20, 30), Color::FromRgb(40, 50, 60), false};
  user.SetItem(SystemColorNo::Measure, measure);
  const std::string userFile = dir.File("SystemColors.xml");
  ASSERT_TRUE(user.Save(userFile));
  const std::string xml = user.ToXml();
  EXPECT_NE(xml.find("\"Measure\""), std::string::npos);
  // AxisX differs from its built-in colour but equals the default taken from the definitions, and
  // that default is what decides whether it is written.
  EXPECT_EQ(xml.find("\"AxisX\""), std::string::npos);

  SystemColors live;
  ASSERT_TRUE(live.Initialize(definitions));
  ASSERT_TRUE(live.Load(userFile));
  EXPECT_EQ(live.Item(SystemColorNo::Measure), measure);
  // Load changes the colours named in the user file and leaves the others as Initialize set them.
  EXPECT_EQ(live.Item(SystemColorNo::AxisX).NormalColor, Color::FromArgb(0xFFAA0000u));
  // Load does not touch the defaults. The definitions say nothing about Measure, so its default is
  // still the built-in one, and a later save would record the user's colour again.
  EXPECT_EQ(live.DefaultItem(SystemColorNo::Measure), SystemColors().Item(SystemColorNo::Measure));
  EXPECT_TRUE(live == user);
}

TEST_F(SystemColorsFiles, CopyWithoutDefaultsTakesColoursAndKeepsOwnDefaults) {
  SystemColors live;
  ASSERT_TRUE(live.Initialize(definitions));
  const SystemColors* identity = &live;
  SystemColors factory;  // built-in defaults only
  factory.SetItem(SystemColorNo::Paper, {Color::FromRgb(250, 250, 240), Color::FromRgb(0, 0, 0), true});

  // With false, the current colours are taken over but the defaults stay: AxisX becomes the
  // built-in colour while its default remains #FFAA0000.
  live.Copy(factory, false);
  EXPECT_EQ(&live, identity);
  EXPECT_EQ(live.Item(SystemColorNo::Paper), factory.Item(SystemColorNo::Paper));
  EXPECT_EQ(live.Item(SystemColorNo::AxisX), factory.Item(SystemColorNo::AxisX));
  EXPECT_EQ(live.DefaultItem(SystemColorNo::AxisX).NormalColor, Color::FromArgb(0xFFAA0000u));
  // AxisX now differs from the live defaults, so the user file records it.
  EXPECT_NE(live.ToXml().find("\"AxisX\""), std::string::npos);

  // With true, the defaults come along as well.
  live.Copy(factory, true);
  EXPECT_TRUE(live == factory);
}

TEST(SystemColorsDrawing, BlackBackColourOnlyWhereTheItemUsesIt) {
  // Each item gets two clearly different colours, so a wrong choice cannot pass by chance. Rubber
  // turns from black to white on a black background; Paper has the flag off and stays white,
  // although its black-background colour is black.
  SystemColors colors;
  colors.SetItem(SystemColorNo::Rubber, {Color::FromRgb(0, 0, 0), Color::FromRgb(255, 255, 255), true});
  colors.SetItem(SystemColorNo::Paper, {Color::FromRgb(255, 255, 255), Color::FromRgb(0, 0, 0), false});
  struct Case {
    SystemColorNo no;
    bool blackBack;
    Color expected;
  } cases[] = {{SystemColorNo::Rubber, false, Color::FromRgb(0, 0, 0)},
               {SystemColorNo::Rubber, true, Color::FromRgb(255, 255, 255)},
               {SystemColorNo::Paper, false, Color::FromRgb(255, 255, 255)},
               {SystemColorNo::Paper, true, Color::FromRgb(255, 255, 255)}};
  for (const Case& c : cases) EXPECT_EQ(colors.ColorFor(c.no, c.blackBack), c.expected);
}

TEST(SystemColorsDrawing, ResetToDefaultsUndoesUserChanges) {
  SystemColors colors;
  const SystemColors fresh;
  colors.SetItem("Measure", {Color::FromRgb(1, 2, 3), {}, false});
  // No definitions were read here, so the defaults are the built-in colours and the result must
  // equal a new table.
  colors.ResetToDefaults();
  EXPECT_TRUE(colors == fresh);
}

}  // namespace
