#include <gtest/gtest.h>

#include <stdexcept>

#include "halvex/tools/usersettings/FilenameFormatSetting.h"
#include "halvex/tools/usersettings/FloorHeightSetting.h"
#include "halvex/tools/usersettings/RouteInformationLocalSettings.h"

namespace {

using namespace Halvex::Tools;

// Two cases in a row: the second sees LookUp back at true after the first changed it.
TEST(FloorHeightSettingLookUp, StartsTrue) {
  EXPECT_TRUE(FloorHeightSetting::LookUp);
  // Neither body puts the static back. Run alone, the next case sees only the starting value and
  // shows nothing about a reset.
  FloorHeightSetting::LookUp = false;
}
TEST(FloorHeightSettingLookUp, IsResetBetweenCases) { EXPECT_TRUE(FloorHeightSetting::LookUp); }

TEST(FloorHeightSetting, FloorAtFindsTheFloorWhoseRangeHoldsTheLevel) {
  FloorHeightSetting floors;
  // The third number does not end a floor's range: -1 is above -4000 + 3000 = -1000 and still
  // belongs to B1F. A floor reaches up to the next one's level, and the last has no upper end.
  floors.Floors = {{"B1F", -4000, 3000}, {"1F", 0, 3000}, {"2F", 4000, 3000}};
  struct Case {
    double level;
    const char* floor;  // nullptr: below every floor
  } cases[] = {{-5000, nullptr}, {-4000, "B1F"}, {-1, "B1F"}, {0, "1F"}, {3999.9, "1F"}, {4000, "2F"}, {1e9, "2F"}};
  for (const Case& c : cases) {
    const auto found = floors.FloorAt(c.level);
    if (c.floor == nullptr)
      EXPECT_FALSE(found) << c.level;
    else
      EXPECT_EQ(found.value().Name, c.floor) << c.level;
  }
  EXPECT_FALSE(FloorHeightSetting().FloorAt(0));
}

struct FileNameCase {
  const char* format;
  const char* expected;
};
void PrintTo(const FileNameCase& c, std::ostream* os) { *os << c.format; }

class FilenameFormat : public ::testing::TestWithParam<FileNameCase> {};

// Literal text is cleaned like field values, so "out/{Drawing}" gives "out_A-101". In
// "{{{Drawing}}}" each doubled brace becomes one brace and the inner pair marks the field, giving
// "{A-101}".
TEST_P(FilenameFormat, FillsFieldsAndNeverMakesFolders) {
  FilenameFormatSetting setting;
  setting.Format = GetParam().format;
  const std::vector<std::pair<std::string, std::string>> fields = {
      {"Drawing", "A-101"}, {"Layout", "../../etc/passwd"}, {"Title", "Plan: 1F*"}};
  EXPECT_EQ(setting.MakeFileName(fields), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Formats, FilenameFormat,
                         ::testing::Values(FileNameCase{"{Drawing}_{Layout}", "A-101_.._.._etc_passwd"},
                                           FileNameCase{"{Title}", "Plan_ 1F_"},
                                           FileNameCase{"{Unknown}x", "x"},
                                           FileNameCase{"{{{Drawing}}}", "{A-101}"},
                                           FileNameCase{"out/{Drawing}", "out_A-101"},
                                           FileNameCase{"", ""}));

TEST(FilenameFormatSetting, UnbalancedBracesAreRefused) {
  // "}{" has as many opening as closing braces, so the order counts as well as the number.
  for (const char* format : {"{Drawing", "Drawing}", "}{"}) {
    FilenameFormatSetting setting;
    setting.Format = format;
    EXPECT_THROW(setting.MakeFileName({}), std::invalid_argument) << format;
  }
}

TEST(FilenameFormatSetting, AReplacementThatIsASeparatorIsNotUsed) {
  FilenameFormatSetting setting;
  setting.Format = "{Layout}";
  setting.InvalidCharReplacement = "/";
  EXPECT_EQ(setting.MakeFileName({{"Layout", "a/b"}}), "a_b");
}

TEST(RouteInformationLocalSettings, FormatShowsVisibleItemsWithValuesInOrder) {
  RouteInformationLocalSettings settings;
  settings.Items = {{"System", true, "", ""}, {"Size", true, "", "A"}, {"Flow", false, "", ""},
                    {"Elevation", true, "FL+", ""}};
  settings.Separator = " ";
  EXPECT_EQ(settings.Format({{"Elevation", "2500"}, {"Size", "50"}, {"Flow", "30"}, {"System", "CW"}}),
            "CW 50A FL+2500");
  // Items without a value drop out whole, leaving neither their "FL+" nor a separator behind.
  EXPECT_EQ(settings.Format({{"Size", "50"}}), "50A");
  EXPECT_EQ(settings.Format({}), "");
}

}  // namespace
