/*
 * Checks how ViewSettings turns view names into angles and back, and how it steps through the
 * views. The look-ups are static and read a value list named "View" from the global facade state,
 * so a list has to be installed before a call. The fixture installs the standard views ahead of
 * each test, and a test that needs other entries replaces them. Each entry holds
 * "direction,elevation" as text, and its position in the list decides whether it can be mirrored
 * and whether it counts as true isometric.
 */
#include "halvex/application/application/ViewSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "application/core/FacadeState.h"
#include "halvex/tools/reference/ValueList.h"
#include "halvex/tools/reference/ValueLists.h"

namespace {

using Halvex::Application::ViewSettings;
using Halvex::Tools::ValueList;
using Halvex::Tools::ValueLists;

using Entries = std::vector<std::pair<std::string, std::string>>;

// Positions 0-5 plain views, 6-9 views with a look-up variant, 10-11 true isometric views.
const Entries& StandardViews() {
  // The order is part of the data. Mirroring and the cut before the true isometric views both go
  // by position, so an entry put in the middle would shift the expected results of the tests
  // below.
  static const Entries entries{
      {"Top", "0,90"},        {"Bottom", "0,-90"},    {"Front", "270,0"},     {"Back", "90,0"},
      {"Left", "180,0"},      {"Right", "0,0"},       {"SW", "225,30"},       {"SE", "315,30"},
      {"NE", "45,30"},        {"NW", "135,30"},       {"TrueSW", "225,35.25"}, {"TrueSE", "315,35.25"},
  };
  return entries;
}

// Installing in SetUp also undoes what an earlier test left in the global state, such as a reset
// pointer or lists without a "View" entry.
class ViewSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { Install(StandardViews()); }

  // Replaces the whole set of lists, so a second call in a test body doesn't add to the first.
  // Duplicate and empty names are passed on as given, because some tests depend on them.
  static void Install(const Entries& entries) {
    auto list = std::make_shared<ValueList>("View");
    for (const auto& [name, value] : entries) list->Add(name, value);
    auto lists = std::make_shared<ValueLists>();
    // With another list in front, a look-up that took the first list instead of searching for
    // "View" would fail.
    lists->Add(std::make_shared<ValueList>("Other"));
    lists->Add(list);
    Halvex::Application::Detail::FacadeState().valueLists_EN = lists;
  }

  // Lists are present here but none is named "View". This is a different case from a null
  // valueLists_EN, which has its own test.
  static void InstallWithoutViewList() {
    auto lists = std::make_shared<ValueLists>();
    lists->Add(std::make_shared<ValueList>("Other"));
    Halvex::Application::Detail::FacadeState().valueLists_EN = lists;
  }
};

// ---- TryGetViewInfo ----

struct InfoCase {
  const char* viewName;
  // Asks for the mirrored view. Where the position allows it, the elevation becomes 180 minus the
  // stored one and the direction stays: "225,30" gives 225 and 150.
  bool isLookUp;
  double direction;
  double elevation;
};
// GoogleTest finds this function through the parameter's type and prints its text for a failing
// case. These cases have no name generator, so otherwise only a running number would tell them
// apart.
void PrintTo(const InfoCase& c, std::ostream* os) { *os << c.viewName << (c.isLookUp ? " looking up" : ""); }

class TryGetViewInfoTest : public ViewSettingsTest, public ::testing::WithParamInterface<InfoCase> {};

TEST_P(TryGetViewInfoTest, GivesTheStoredOrMirroredAngles) {
  const InfoCase& c = GetParam();
  // No case expects -1, so an angle that the call did not write shows up as a failure.
  double direction = -1;
  double elevation = -1;
  ASSERT_TRUE(ViewSettings::TryGetViewInfo(c.viewName, c.isLookUp, direction, elevation));
  // Exact comparison is possible because 30, 35.25 and 180 - 35.25 = 144.75 have exact binary
  // values.
  EXPECT_EQ(direction, c.direction);
  EXPECT_EQ(elevation, c.elevation);
}

INSTANTIATE_TEST_SUITE_P(
    Views, TryGetViewInfoTest,
    ::testing::Values(InfoCase{"Top", false, 0, 90},
                      InfoCase{"Back", true, 90, 0},     // position 3: no look-up variant
                      InfoCase{"Right", true, 0, 0},     // position 5, the last without one
                      InfoCase{"SW", false, 225, 30},
                      InfoCase{"SW", true, 225, 150},    // position 6, the first with one
                      InfoCase{"SE", true, 315, 150},
                      InfoCase{"NW", true, 135, 150},
                      InfoCase{"TrueSE", false, 315, 35.25},
                      InfoCase{"TrueSE", true, 315, 144.75}));

struct NoInfoCase {
  const char* label;
  std::string viewName;
  bool withViewList;
};
void PrintTo(const NoInfoCase& c, std::ostream* os) { *os << c.label; }

class TryGetViewInfoFailureTest : public ViewSettingsTest, public ::testing::WithParamInterface<NoInfoCase> {};

TEST_P(TryGetViewInfoFailureTest, AnswersFalseAndLeavesTheAnglesAlone) {
  // One entry really has an empty name, so the empty name must be refused even though it would
  // match. The entries with unusable texts are at positions 2 to 4, where no mirroring takes part
  // in the result.
  Install({{"Top", "0,90"},
           {"", "1,2"},
           {"OneNumber", "90"},
           {"NotNumbers", "a,b"},
           {"Empty", ""},
           {"Front", "270,0"},
           {"A", "1,1"},
           {"B", "1,1"},
           {"C", "1,1"},
           {"D", "1,1"}});
  // Has to follow Install, since the later of the two calls decides which lists are in place.
  if (!GetParam().withViewList) InstallWithoutViewList();
  // No entry contains 11 or 22. A text such as "90" must not set the direction before the missing
  // elevation is noticed.
  double direction = 11;
  double elevation = 22;
  EXPECT_FALSE(ViewSettings::TryGetViewInfo(GetParam().viewName, true, direction, elevation));
  EXPECT_EQ(direction, 11);
  EXPECT_EQ(elevation, 22);
}

// The label becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores and wants no duplicates. The view name can't serve, as one of them is empty.
INSTANTIATE_TEST_SUITE_P(
    Failures, TryGetViewInfoFailureTest,
    ::testing::Values(NoInfoCase{"EmptyName", "", true}, NoInfoCase{"UnknownName", "Nowhere", true},
                      NoInfoCase{"OneNumber", "OneNumber", true}, NoInfoCase{"NotNumbers", "NotNumbers", true},
                      NoInfoCase{"EmptyValue", "Empty", true}, NoInfoCase{"NoViewList", "Top", false},
                      NoInfoCase{"NameIsCaseSensitive", "top", true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ViewSettingsTest, WithoutValueListsNothingIsFound) {
  Halvex::Application::Detail::FacadeState().valueLists_EN.reset();
  double direction = 1;
  double elevation = 2;
  EXPECT_FALSE(ViewSettings::TryGetViewInfo("Top", false, direction, elevation));
  EXPECT_EQ(ViewSettings::GetViewName(0, 90), "");
  // Starts as true, so the false expected below must have been written by the call.
  bool isEnd = true;
  EXPECT_EQ(ViewSettings::GetNeighborViewName("Top", true, true, isEnd), "Top");
  EXPECT_FALSE(isEnd);
  EXPECT_EQ(ViewSettings::GetLastViewName(true), std::nullopt);
}

TEST_F(ViewSettingsTest, TheFirstEntryOfANameDecidesTheMirror) {
  // The same name at position 2 and 8: the value and the position both come from position 2.
  Install({{"V0", "0,0"}, {"V1", "0,1"}, {"Twice", "10,20"}, {"V3", "0,3"}, {"V4", "0,4"}, {"V5", "0,5"},
           {"V6", "0,6"}, {"V7", "0,7"}, {"Twice", "30,40"}, {"V9", "0,9"}});
  double direction = 0;
  double elevation = 0;
  // Position 2 is below 6, so the stored 10,20 comes back although the mirrored view was asked
  // for. Using position 8 for the rule would give 10,160, and using that whole entry would give
  // 30,140.
  ASSERT_TRUE(ViewSettings::TryGetViewInfo("Twice", true, direction, elevation));
  EXPECT_EQ(direction, 10);
  EXPECT_EQ(elevation, 20);
}

// ---- GetViewName ----

struct NameCase {
  const char* label;
  double direction;
  double elevation;
  // An empty name means that no view has these angles.
  const char* expected;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

class GetViewNameTest : public ViewSettingsTest, public ::testing::WithParamInterface<NameCase> {};

// There is no tolerance in either comparison: 30.000000000000004 does not find the view stored
// with 30. A caller has to pass the angles just as TryGetViewInfo gives them.
TEST_P(GetViewNameTest, MatchesStoredTextsThenLookUpVariantsExactly) {
  EXPECT_EQ(ViewSettings::GetViewName(GetParam().direction, GetParam().elevation), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, GetViewNameTest,
    ::testing::Values(NameCase{"StoredPlain", 0, 90, "Top"},
                      NameCase{"StoredNegative", 0, -90, "Bottom"},
                      NameCase{"StoredLookUpCapable", 315, 30, "SE"},
                      NameCase{"StoredFraction", 225, 35.25, "TrueSW"},
                      NameCase{"MirrorOfPosition6", 225, 150, "SW"},
                      NameCase{"MirrorOfPosition9", 135, 150, "NW"},
                      NameCase{"MirrorOfTrueIsometric", 315, 144.75, "TrueSE"},
                      // Position 2 "270,0" mirrored would be 270,180: positions 0-5 have none.
                      NameCase{"NoMirrorBelowPosition6", 270, 180, ""},
                      NameCase{"NoMirrorOfPosition5", 0, 180, ""},
                      NameCase{"RoundingErrorOfStored", 225, 30.000000000000004, ""},
                      NameCase{"RoundingErrorOfMirror", 225, 150.00000000000003, ""},
                      NameCase{"SwappedAngles", 30, 225, ""},
                      NameCase{"Unknown", 1, 2, ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ViewSettingsTest, StoredTextWinsOverAnEarlierLookUpVariant) {
  // "A" at 6 mirrors to 10,150, which "B" at 11 stores as text: the text match comes first.
  Install({{"V0", "0,0"}, {"V1", "0,1"}, {"V2", "0,2"}, {"V3", "0,3"}, {"V4", "0,4"}, {"V5", "0,5"},
           {"A", "10,30"}, {"V7", "0,7"}, {"V8", "0,8"}, {"V9", "0,9"}, {"V10", "0,10"}, {"B", "10,150"}});
  // A single walk that tried both rules on each entry would reach position 6 first and answer "A".
  EXPECT_EQ(ViewSettings::GetViewName(10, 150), "B");
}

TEST_F(ViewSettingsTest, EntriesWithoutTwoNumbersAreSkippedByTheMirrorRule) {
  Install({{"V0", "0,0"}, {"V1", "0,1"}, {"V2", "0,2"}, {"V3", "0,3"}, {"V4", "0,4"}, {"V5", "0,5"},
           {"Broken", "10"}, {"Bad", "x,30"}, {"Good", "10,30"}, {"V9", "0,9"}});
  // The unusable texts at positions 6 and 7 must not end the search. "Good" at position 8 then
  // matches through 180 - 30 = 150.
  EXPECT_EQ(ViewSettings::GetViewName(10, 150), "Good");
}

TEST_F(ViewSettingsTest, WithoutViewListNoNameIsFound) {
  InstallWithoutViewList();
  EXPECT_EQ(ViewSettings::GetViewName(0, 90), "");
}

// ---- GetNeighborViewName ----

struct NeighborCase {
  const char* label;
  const char* base;
  bool isNext;
  // When false, only positions 0-9 take part, as base and as answer. "TrueSW" at position 10 is
  // then handled like an unknown name.
  bool isIncludeTrueIsometric;
  const char* expected;
  // True when no step was possible, at either edge of the list or for an unknown base. The base
  // name then comes back unchanged.
  bool isEnd;
};
void PrintTo(const NeighborCase& c, std::ostream* os) { *os << c.label; }

class NeighborTest : public ViewSettingsTest, public ::testing::WithParamInterface<NeighborCase> {};

TEST_P(NeighborTest, StepsWithoutWrappingAround) {
  const NeighborCase& c = GetParam();
  // Set to the opposite of the expected value, so a call that leaves it untouched fails.
  bool isEnd = !c.isEnd;
  EXPECT_EQ(ViewSettings::GetNeighborViewName(c.base, c.isNext, c.isIncludeTrueIsometric, isEnd), c.expected);
  EXPECT_EQ(isEnd, c.isEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, NeighborTest,
    ::testing::Values(NeighborCase{"NextInside", "Front", true, false, "Back", false},
                      NeighborCase{"PreviousInside", "Front", false, false, "Bottom", false},
                      NeighborCase{"LastOfTenStops", "NW", true, false, "NW", true},
                      NeighborCase{"LastOfTenGoesOnToTrueIsometric", "NW", true, true, "TrueSW", false},
                      NeighborCase{"FirstBackwardsStops", "Top", false, true, "Top", true},
                      NeighborCase{"LastForwardsStops", "TrueSE", true, true, "TrueSE", true},
                      NeighborCase{"TrueIsometricBackwards", "TrueSW", false, true, "NW", false},
                      NeighborCase{"TrueIsometricLeftOut", "TrueSW", true, false, "TrueSW", true},
                      NeighborCase{"TrueIsometricLeftOutBackwards", "TrueSE", false, false, "TrueSE", true},
                      NeighborCase{"Unknown", "Nowhere", true, true, "Nowhere", true},
                      NeighborCase{"UnknownBackwards", "Nowhere", false, false, "Nowhere", true},
                      NeighborCase{"EmptyName", "", true, true, "", true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ViewSettingsTest, NeighborSkipsFurtherEntriesOfTheBaseName) {
  Install({{"A", "0,0"}, {"B", "0,1"}, {"B", "0,2"}, {"C", "0,3"}});
  bool isEnd = true;
  // The entry after position 1 is "B" again. Returning it would keep a caller that steps by name
  // on the same view forever, so the step goes on to "C".
  EXPECT_EQ(ViewSettings::GetNeighborViewName("B", true, true, isEnd), "C");
  EXPECT_FALSE(isEnd);
  EXPECT_EQ(ViewSettings::GetNeighborViewName("B", false, true, isEnd), "A");
  EXPECT_FALSE(isEnd);
}

TEST_F(ViewSettingsTest, NeighborInAnEmptyListIsTheEnd) {
  Install({});
  bool isEnd = false;
  EXPECT_EQ(ViewSettings::GetNeighborViewName("Top", true, true, isEnd), "Top");
  EXPECT_TRUE(isEnd);
}

// A missing list gives false where an empty one gives true. The unchanged name together with false
// therefore tells that there was no list to step through.
TEST_F(ViewSettingsTest, NeighborWithoutViewListIsNotTheEnd) {
  InstallWithoutViewList();
  bool isEnd = true;
  EXPECT_EQ(ViewSettings::GetNeighborViewName("Top", true, true, isEnd), "Top");
  EXPECT_FALSE(isEnd);
}

// ---- GetLastViewName ----

Entries NumberedViews(size_t count) {
  Entries entries;
  // The number in the name is the position, so an expected "V9" reads as position 9.
  for (size_t i = 0; i < count; ++i) entries.emplace_back("V" + std::to_string(i), "0," + std::to_string(i));
  return entries;
}

struct LastCase {
  size_t count;
  bool isIncludeTrueIsometric;
  // An empty or missing list gives no value here, unlike GetViewName, which answers with an empty
  // string.
  std::optional<std::string> expected;
};
void PrintTo(const LastCase& c, std::ostream* os) {
  *os << c.count << (c.isIncludeTrueIsometric ? " with true isometric" : "");
}

class LastViewNameTest : public ViewSettingsTest, public ::testing::WithParamInterface<LastCase> {};

// Without true isometric views the answer is at position min(count, 10) - 1, so 12 entries give V9
// and 7 give V6. With them it is count - 1, so 30 entries give V29.
TEST_P(LastViewNameTest, IsTheLastEntryOrPosition9) {
  Install(NumberedViews(GetParam().count));
  EXPECT_EQ(ViewSettings::GetLastViewName(GetParam().isIncludeTrueIsometric), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, LastViewNameTest,
    ::testing::Values(LastCase{0, true, std::nullopt}, LastCase{0, false, std::nullopt},
                      LastCase{10, false, "V9"}, LastCase{10, true, "V9"},
                      LastCase{12, false, "V9"}, LastCase{12, true, "V11"},
                      LastCase{30, false, "V9"}, LastCase{30, true, "V29"},
                      // Too short to have true isometric views: the last entry, not an error.
                      LastCase{1, false, "V0"}, LastCase{7, false, "V6"}, LastCase{7, true, "V6"}));

TEST_F(ViewSettingsTest, LastViewNameWithoutViewListIsNull) {
  InstallWithoutViewList();
  EXPECT_EQ(ViewSettings::GetLastViewName(false), std::nullopt);
}

}  // namespace
