// LoadVersion and Convert of the two versioned settings: what each file version reads as and
// how an older file is brought up to date with the installation's default file.
#include <gtest/gtest.h>

#include "halvex/tools/documentdata/ArticleMarkSetting.h"
#include "halvex/tools/documentdata/ConstructDivisionSetting.h"
#include "support/TempDir.h"
#include "tools/documentdata/DocumentSamples.h"

namespace Halvex::Tools {
namespace {

using Samples::Root;
using Testing::TempDir;

// Writes small XML files to a temporary folder, loads them into the two settings and checks the
// version read, the content and what Convert makes of it. Two tables run one test body each over
// several files, while the Convert tests start from a loaded or hand-built setting. The divisions
// returned here serve as the default side, each with a name, a code and a pen colour. Conversion
// has an order: divisions get their codes first, and marks then exchange division names for those
// codes. MarkText finally shows how separator, digits and rule combine into a text.
ConstructDivisionSetting DefaultDivisions() {
  ConstructDivisionSetting setting;
  setting.Divisions = {{"Plumbing", "P", 4}, {"HVAC", "H", 5}, {"Electrical", "E", 2}};
  return setting;
}

struct DivisionVersionCase {
  const char* name;
  std::string file;
  // The number found in the file and not the current version; a file without a version attribute
  // counts as 1.
  int loadVersion;
  // Content straight after Load, before a Convert has filled in codes or colours.
  std::vector<ConstructDivision> afterLoad;
};
void PrintTo(const DivisionVersionCase& c, std::ostream* os) { *os << c.name; }

// Holds no state; it ties the test body to the table below and sets the parameter type.
class ConstructDivisionVersion : public ::testing::TestWithParam<DivisionVersionCase> {};

TEST_P(ConstructDivisionVersion, LoadVersionAndContent) {
  TempDir dir;
  ConstructDivisionSetting setting;
  // ASSERT ends the test if the file is refused, since the checks below would then describe a
  // setting that was not filled.
  ASSERT_TRUE(setting.Load(dir.Write("ConstructDivisionSetting.dat", GetParam().file)));
  EXPECT_EQ(setting.LoadVersion(), GetParam().loadVersion);
  EXPECT_EQ(setting.Divisions, GetParam().afterLoad);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ConstructDivisionVersion,
    ::testing::Values(
        DivisionVersionCase{"NoVersionIsOne", Root("ConstructDivisionSetting", "", "<Division name=\"Plumbing\"/>"),
                            1, {{"Plumbing", "", 0}}},
        // Version 1 had no codes; whatever such a file carries there is not taken.
        DivisionVersionCase{"VersionOne",
                            Root("ConstructDivisionSetting", " version=\"1\"",
                                 "<Division name=\"HVAC\" code=\"Z\" penColor=\"9\"/>"),
                            1, {{"HVAC", "", 0}}},
        DivisionVersionCase{"VersionTwo",
                            Root("ConstructDivisionSetting", " version=\"2\"",
                                 "<Division name=\"HVAC\" code=\"AC\" penColor=\"9\"/>"),
                            2, {{"HVAC", "AC", 9}}},
        // A later file is read as far as this version understands it.
        DivisionVersionCase{"LaterVersion",
                            Root("ConstructDivisionSetting", " version=\"3\"",
                                 "<Division name=\"HVAC\" code=\"AC\" extra=\"x\"/>"),
                            3, {{"HVAC", "AC", 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConstructDivisionConvert, FillsCodesFromDefaultByNameAndKeepsUnknownDivisions) {
  TempDir dir;
  ConstructDivisionSetting user;
  // The four divisions stand for different cases: HVAC and Plumbing exist in the default,
  // Sprinkler does not, and P is a name that equals a default code.
  ASSERT_TRUE(user.Load(dir.Write("c.dat", Root("ConstructDivisionSetting", " version=\"1\"",
                                                "<Division name=\"HVAC\"/><Division name=\"Sprinkler\"/>"
                                                "<Division name=\"Plumbing\"/><Division name=\"P\"/>"))));
  ASSERT_EQ(user.LoadVersion(), 1);
  // Names are matched and not positions: HVAC is first here but second in the default and still
  // receives H and 5. Sprinkler finds no entry, so its own name becomes its code and its colour
  // stays 0.
  user.Convert(DefaultDivisions());
  // Order and set of divisions are the user's; codes and colours come from the default.
  // "P" as a name collides with Plumbing's code and is made unique.
  const std::vector<ConstructDivision> expected = {
      {"HVAC", "H", 5}, {"Sprinkler", "Sprinkler", 0}, {"Plumbing", "P", 4}, {"P", "P-2", 0}};
  EXPECT_EQ(user.Divisions, expected);

  // The converted setting is written as the current version and reads back unchanged.
  const std::string path = dir.File("converted.dat");
  ASSERT_TRUE(user.Save(path));
  // A fresh object makes sure that the divisions compared below come from the file and not from
  // the conversion above.
  ConstructDivisionSetting reloaded;
  ASSERT_TRUE(reloaded.Load(path));
  EXPECT_EQ(reloaded.LoadVersion(), ConstructDivisionSetting::CurrentVersion);
  EXPECT_EQ(reloaded.Divisions, expected);
}

TEST(ConstructDivisionConvert, KeepsCodesAlreadyPresent) {
  ConstructDivisionSetting user;
  // The default offers H and 5 for HVAC. Both AC and 7 must stay, so Convert fills gaps and does
  // not overwrite what the user chose.
  user.Divisions = {{"HVAC", "AC", 7}};
  user.Convert(DefaultDivisions());
  EXPECT_EQ(user.Divisions, (std::vector<ConstructDivision>{{"HVAC", "AC", 7}}));
}

TEST(ConstructDivisionSettingLoad, LoadVersionIsCurrentBeforeAnyLoadAndKeptOnFailure) {
  TempDir dir;
  ConstructDivisionSetting setting;
  EXPECT_EQ(setting.LoadVersion(), ConstructDivisionSetting::CurrentVersion);
  // A version 1 file without divisions still loads. It sets LoadVersion to 1, which gives the
  // failing load below a value to preserve.
  ASSERT_TRUE(setting.Load(dir.Write("v1.dat", Root("ConstructDivisionSetting", " version=\"1\"", ""))));
  // A version that is not a number fails the whole load; it is not treated like a missing one,
  // which would be accepted as 1.
  EXPECT_FALSE(setting.Load(dir.Write("bad.dat", Root("ConstructDivisionSetting", " version=\"x\"", ""))));
  EXPECT_EQ(setting.LoadVersion(), 1);
}

struct ArticleVersionCase {
  const char* name;
  std::string file;
  int loadVersion;
  std::string separator;
  int digits;
  // The first member holds a division name in the version 1 and 4 cases and a division code in the
  // version 5 case.
  std::vector<ArticleMarkRule> rules;
};
void PrintTo(const ArticleVersionCase& c, std::ostream* os) { *os << c.name; }

class ArticleMarkVersion : public ::testing::TestWithParam<ArticleVersionCase> {};

TEST_P(ArticleMarkVersion, LoadVersionAndContent) {
  TempDir dir;
  ArticleMarkSetting setting;
  setting.Separator = "#";  // an older file must not inherit what the object held
  setting.Digits = 7;
  ASSERT_TRUE(setting.Load(dir.Write("ArticleMarkSetting.dat", GetParam().file)));
  EXPECT_EQ(setting.LoadVersion(), GetParam().loadVersion);
  EXPECT_EQ(setting.Separator, GetParam().separator);
  EXPECT_EQ(setting.Digits, GetParam().digits);
  EXPECT_EQ(setting.Rules, GetParam().rules);
}

// The version 4 file carries "/" and 5 yet must read as "-" and 3, while the same attributes count
// in version 5. A rule without startNumber starts at 1, as the last two cases show.
INSTANTIATE_TEST_SUITE_P(
    Files, ArticleMarkVersion,
    ::testing::Values(
        ArticleVersionCase{"VersionFourNamesDivisions",
                           Root("ArticleMarkSetting", " version=\"4\" separator=\"/\" digits=\"5\"",
                                "<Rule division=\"Plumbing\" prefix=\"PL\" startNumber=\"10\"/>"),
                           4, "-", 3, {{"Plumbing", "PL", 10}}},
        ArticleVersionCase{"VersionFiveUsesCodes",
                           Root("ArticleMarkSetting", " version=\"5\" separator=\"/\" digits=\"5\"",
                                "<Rule divisionCode=\"P\" prefix=\"PL\"/>"),
                           5, "/", 5, {{"P", "PL", 1}}},
        ArticleVersionCase{"NoVersionIsOne",
                           Root("ArticleMarkSetting", "", "<Rule division=\"HVAC\" prefix=\"A\"/>"), 1, "-", 3,
                           {{"HVAC", "A", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArticleMarkConvert, MapsDivisionNamesToCodesAndTakesNumberFormatFromDefault) {
  TempDir dir;
  ArticleMarkSetting user;
  // The file sets textHeight but neither separator nor digits, so one load prepares both outcomes:
  // a value the user keeps and two that come from the default.
  ASSERT_TRUE(user.Load(dir.Write("a.dat", Root("ArticleMarkSetting", " version=\"4\" textHeight=\"4\"",
                                                "<Rule division=\"Plumbing\" prefix=\"PL\" startNumber=\"10\"/>"
                                                "<Rule division=\"Fire\" prefix=\"F\"/>"))));
  // The defaults differ from what the loaded setting holds: "_" against "-", 4 digits against 3,
  // and a text height of 2 against 4. The checks below therefore show which side won.
  ArticleMarkSetting defaults;
  defaults.Separator = "_";
  defaults.Digits = 4;
  defaults.TextHeight = 2;
  defaults.Rules = {{"E", "EL", 1}};

  // The second argument is the lookup table: the rule for Plumbing finds the division of that name
  // and takes its code P, while Fire matches none.
  user.Convert(defaults, DefaultDivisions());
  // An unknown division name stays, so the rule is not lost; the default's rules are not added.
  EXPECT_EQ(user.Rules, (std::vector<ArticleMarkRule>{{"P", "PL", 10}, {"Fire", "F", 1}}));
  EXPECT_EQ(user.Separator, "_");
  EXPECT_EQ(user.Digits, 4);
  EXPECT_EQ(user.TextHeight, 4);
  // The rule is looked up by code, so this works only once Plumbing has become P. Its prefix PL,
  // the separator "_" and 12 padded to four digits give PL_0012.
  EXPECT_EQ(user.MarkText("P", 12), "PL_0012");
  // A code without a rule gives no value at all, which callers can tell apart from an empty mark.
  EXPECT_EQ(user.MarkText("E", 1), std::nullopt);
}

TEST(ArticleMarkConvert, UsesTheConvertedConstructDivisionSetting) {
  // The construct division setting is converted first; its new codes are what the marks get.
  ConstructDivisionSetting divisions;
  // An empty code is what a version 1 file leaves behind. With the marks converted first, that
  // empty code would be the only one on offer for Plumbing.
  divisions.Divisions = {{"Plumbing", "", 0}};
  divisions.Convert(DefaultDivisions());
  ArticleMarkSetting marks;
  marks.Rules = {{"Plumbing", "PL", 1}};
  marks.Convert(ArticleMarkSetting(), divisions);
  EXPECT_EQ(marks.Rules.front().DivisionCode, "P");
}

TEST(ArticleMarkSettingMarkText, PadsToDigits) {
  ArticleMarkSetting setting;
  setting.Rules = {{"P", "P", 1}};
  struct Case {
    std::string separator;
    int digits;
    int number;
    std::string expected;
  };
  // Digits is a minimum width and does not cut: 7 with three digits becomes 007, and 123 with one
  // digit stays whole. An empty separator joins prefix and number directly, and 0 is padded like
  // other numbers, to 0000.
  for (const Case& c : {Case{"-", 3, 7, "P-007"}, Case{"", 1, 123, "P123"}, Case{"/", 4, 0, "P/0000"}}) {
    setting.Separator = c.separator;
    setting.Digits = c.digits;
    EXPECT_EQ(setting.MarkText("P", c.number), c.expected);
  }
}

}  // namespace
}  // namespace Halvex::Tools
