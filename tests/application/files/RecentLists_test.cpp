// The recent-file and recent-command lists: order, duplicates, the 20-entry limit, and
// their numbered keys in the parameters store.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "application/core/FacadeState.h"
#include "halvex/application/files/RecentCommands.h"
#include "halvex/application/files/RecentFiles.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {
namespace {

using Tools::SettingsProvider;
using Names = std::vector<std::string>;

// The two lists behind one face, so the shared behaviour is checked on both.
struct RecentListApi {
  std::string name;
  // Start of the keys in the parameters store; the position number follows it.
  std::string prefix;
  std::function<void(const std::string&)> add;
  std::function<Names()> get;
  std::function<int()> count;
  std::function<void()> load;
  std::function<void()> save;
};

// GoogleTest prints a parameter through this when a test fails; without it the output would be raw
// bytes.
std::ostream& operator<<(std::ostream& out, const RecentListApi& api) { return out << api.name; }

// The lists are static functions with process-wide state, so these objects hold no list, just the
// way to one.
const RecentListApi filesApi{"RecentFiles", "RecentFile.", RecentFiles::Add, RecentFiles::GetNames,
                             RecentFiles::Count, RecentFiles::Load, RecentFiles::Save};
const RecentListApi commandsApi{"RecentCommands", "RecentCommand.", RecentCommands::Add, RecentCommands::GetIDs,
                                RecentCommands::Count, RecentCommands::Load, RecentCommands::Save};

class WithParameters {
 protected:
  // Members are initialized before the constructor body runs, so the store declared further down
  // already exists here.
  WithParameters() { Detail::FacadeState().parameters = parameters; }
  // As at the next start: process state gone, the same parameters read again.
  void Restart() {
    // The fixture's own pointer keeps the store alive across the reset. It is installed again
    // afterwards, so the lists are lost but the saved values are not.
    Halvex::Testing::ResetAllForTesting();
    Detail::FacadeState().parameters = parameters;
  }
  std::shared_ptr<SettingsProvider> parameters = std::make_shared<SettingsProvider>();
};

class RecentList : public ::testing::TestWithParam<RecentListApi>, protected WithParameters {
 protected:
  // Positions count from 0: Key(3) is "RecentFile.3" for the files and "RecentCommand.3" for the
  // commands.
  std::string Key(int n) const { return GetParam().prefix + std::to_string(n); }
  void AddAll(const Names& entries) const {
    for (const std::string& entry : entries) GetParam().add(entry);
  }
};

// A list that was never loaded or added to must read like an empty one. Save is where the two
// states differ.
TEST_P(RecentList, IsEmptyBeforeLoadOrAdd) {
  EXPECT_EQ(GetParam().count(), 0);
  EXPECT_TRUE(GetParam().get().empty());
}

TEST_P(RecentList, NewestComesFirst) {
  AddAll({"one", "two", "three"});
  EXPECT_EQ(GetParam().get(), (Names{"three", "two", "one"}));
  EXPECT_EQ(GetParam().count(), 3);
}

// After three adds the list is three, two, one. The fourth takes "two" out of the middle and puts
// it in front, so the length stays 3.
TEST_P(RecentList, AddingAPresentEntryMovesItToTheFront) {
  AddAll({"one", "two", "three", "two"});
  EXPECT_EQ(GetParam().get(), (Names{"two", "three", "one"}));
}

TEST_P(RecentList, KeepsTheTwentyNewest) {
  Names added;
  // Of the entries 0 to 24 the five oldest, 0 to 4, fall out at the end, which leaves 24 down to
  // 5.
  for (int i = 0; i < 25; ++i) added.push_back("entry" + std::to_string(i));
  AddAll(added);
  Names expected;
  for (int i = 24; i >= 5; --i) expected.push_back("entry" + std::to_string(i));
  EXPECT_EQ(GetParam().get(), expected);
  EXPECT_EQ(GetParam().count(), 20);
}

// Three stored positions load as same, other, same. Adding "same" must drop both copies before it
// goes in front; dropping one would leave three entries.
TEST_P(RecentList, AddRemovesEveryEqualEntryNotOnlyTheFirst) {
  // Loading does not remove duplicates, so a list can hold the same entry twice.
  parameters->SetString(Key(0), "same");
  parameters->SetString(Key(1), "other");
  parameters->SetString(Key(2), "same");
  GetParam().load();
  ASSERT_EQ(GetParam().count(), 3);
  GetParam().add("same");
  EXPECT_EQ(GetParam().get(), (Names{"same", "other"}));
}

// An empty value ends the list, so "d" at position 3 is not reached although it is stored.
TEST_P(RecentList, LoadStopsAtTheFirstGap) {
  parameters->SetString(Key(0), "a");
  parameters->SetString(Key(1), "b");
  parameters->SetString(Key(2), "");
  parameters->SetString(Key(3), "d");
  GetParam().load();
  EXPECT_EQ(GetParam().get(), (Names{"a", "b"}));
}

// A key that does not exist ends the list just as an empty value does.
TEST_P(RecentList, LoadStopsAtAMissingKey) {
  parameters->SetString(Key(0), "a");
  parameters->SetString(Key(2), "c");
  GetParam().load();
  EXPECT_EQ(GetParam().get(), (Names{"a"}));
}

TEST_P(RecentList, LoadReadsAtMostTwentyPositions) {
  // Positions 0 to 21 are filled, two more than a list holds. The last one taken is 19; 20 and 21
  // are ignored.
  for (int n = 0; n <= 21; ++n) parameters->SetString(Key(n), "e" + std::to_string(n));
  GetParam().load();
  ASSERT_EQ(GetParam().count(), 20);
  EXPECT_EQ(GetParam().get().back(), "e19");
}

// Load does not clear the list first. What was added earlier stays in front, and the stored
// entries follow it.
TEST_P(RecentList, LoadAppendsAfterWhatTheListHolds) {
  GetParam().add("added");
  parameters->SetString(Key(0), "stored");
  GetParam().load();
  EXPECT_EQ(GetParam().get(), (Names{"added", "stored"}));
}

// A loaded list with no entries differs from one that was never loaded: saving it writes 20 empty
// positions instead of one.
TEST_P(RecentList, LoadOfAnEmptyStoreStillCreatesTheList) {
  GetParam().load();
  EXPECT_EQ(GetParam().count(), 0);
  GetParam().save();
  EXPECT_EQ(parameters->Count(), 20u) << "a loaded list writes every position";
}

// The empty value at position 0 is enough to make the next load stop at once, whatever lies behind
// it.
TEST_P(RecentList, SaveWithoutLoadOrAddWritesOnlyAnEmptyFirstPosition) {
  GetParam().save();
  EXPECT_EQ(parameters->Keys(), (Names{Key(0)}));
  EXPECT_EQ(parameters->Item(Key(0)), std::optional<std::string>(""));
}

TEST_P(RecentList, SaveWritesAllTwentyPositionsClearingLeftovers) {
  // Positions 4 to 19 hold old values that the load never takes. The save must still overwrite
  // them with empty text, or they would stay in the store.
  for (int n = 0; n < 20; ++n) parameters->SetString(Key(n), "old" + std::to_string(n));
  parameters->SetString(Key(3), "");  // the load stops here: three entries
  GetParam().load();
  ASSERT_EQ(GetParam().count(), 3);
  GetParam().save();
  for (int n = 0; n < 20; ++n) {
    ASSERT_TRUE(parameters->ContainsKey(Key(n))) << Key(n);
    EXPECT_EQ(parameters->String(Key(n)), n < 3 ? "old" + std::to_string(n) : "") << Key(n);
  }
  // The save stops at position 19 and adds no closing key behind it.
  EXPECT_FALSE(parameters->ContainsKey(Key(20)));
}

TEST_P(RecentList, SurvivesARestartInOrder) {
  AddAll({"first", "second", "third"});
  GetParam().save();
  Restart();
  EXPECT_EQ(GetParam().count(), 0);
  GetParam().load();
  EXPECT_EQ(GetParam().get(), (Names{"third", "second", "first"}));
}

// The store is looked up at each call, not remembered from the load. The list is read from one
// store and grows to "added", "from script"; the save then goes to the other store, which is in
// use by that time.
TEST_P(RecentList, ReadsAndWritesTheParametersInUseAtTheTime) {
  auto scriptCopy = std::make_shared<SettingsProvider>();
  scriptCopy->SetString(Key(0), "from script");
  Detail::FacadeState().parameters = scriptCopy;
  GetParam().load();
  GetParam().add("added");
  Detail::FacadeState().parameters = parameters;
  GetParam().save();
  EXPECT_EQ(parameters->String(Key(0)), "added");
  EXPECT_EQ(parameters->String(Key(1)), "from script");
  // The store that was loaded from keeps its old first entry, since it was swapped out before the
  // save.
  EXPECT_EQ(scriptCopy->String(Key(0)), "from script");
}

// With no store set, load and save pass quietly, and the list goes on working in memory.
TEST_P(RecentList, WithoutAParametersStoreNothingFailsAndNothingIsRead) {
  Detail::FacadeState().parameters.reset();
  EXPECT_NO_THROW(GetParam().load());
  EXPECT_NO_THROW(GetParam().save());
  GetParam().add("kept");
  EXPECT_EQ(GetParam().get(), (Names{"kept"}));
}

// Changing the returned names must not reach the list behind them, so callers can edit their copy
// freely.
TEST_P(RecentList, ReturnsACopy) {
  AddAll({"a", "b"});
  Names copy = GetParam().get();
  copy.clear();
  copy.push_back("changed");
  EXPECT_EQ(GetParam().get(), (Names{"b", "a"}));
}

// Runs each test above once per list. The name becomes part of the test's name, for which
// GoogleTest accepts letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(RecentLists, RecentList, ::testing::Values(filesApi, commandsApi),
                         [](const auto& info) { return info.param.name; });

// A pair of texts and whether each list counts them as equal. The tests put in first, then add or
// remove second.
struct EqualityCase {
  const char* name;
  const char* first;
  const char* second;
  bool sameFile;     // RecentFiles: equal ignoring case (Unicode full case folding)
  bool sameCommand;  // RecentCommands: equal character for character
};

std::ostream& operator<<(std::ostream& out, const EqualityCase& c) { return out << c.name; }

class RecentEquality : public ::testing::TestWithParam<EqualityCase>, protected WithParameters {};

TEST_P(RecentEquality, FilesIgnoreCaseAndTheLatestSpellingWins) {
  const EqualityCase& c = GetParam();
  RecentFiles::Add(c.first);
  RecentFiles::Add(c.second);
  // Equal texts leave one entry in the later spelling; different ones leave two, the newer in
  // front.
  const Names expected = c.sameFile ? Names{c.second} : Names{c.second, c.first};
  EXPECT_EQ(RecentFiles::GetNames(), expected);
}

// The unrelated entry shows that the removal takes out the match alone. It was added later, so it
// stands in front when both remain.
TEST_P(RecentEquality, RemoveOfFilesIgnoresCase) {
  const EqualityCase& c = GetParam();
  RecentFiles::Add(c.first);
  RecentFiles::Add("unrelated");
  RecentFiles::Remove(c.second);
  const Names expected = c.sameFile ? Names{"unrelated"} : Names{"unrelated", c.first};
  EXPECT_EQ(RecentFiles::GetNames(), expected);
}

// The same pairs as for the files, but here a difference in case or normal form already makes two
// commands.
TEST_P(RecentEquality, CommandsCompareExactly) {
  const EqualityCase& c = GetParam();
  RecentCommands::Add(c.first);
  RecentCommands::Add(c.second);
  const Names expected = c.sameCommand ? Names{c.second} : Names{c.second, c.first};
  EXPECT_EQ(RecentCommands::GetIDs(), expected);
}

// The names are UTF-8 bytes. In the sharp s case the literal is split after \x9F, because a hex
// escape takes in following hex digits and "e" is one. Both small sigmas fold to the same letter
// as the capital, and the Kelvin sign folds to a plain k.
INSTANTIATE_TEST_SUITE_P(
    RecentLists, RecentEquality,
    ::testing::Values(EqualityCase{"Identical", "/p/a.vdu", "/p/a.vdu", true, true},
                      EqualityCase{"AsciiCase", "C:/A.vdu", "c:/a.VDU", true, false},
                      EqualityCase{"CommandCase", "Cmd", "cmd", true, false},
                      EqualityCase{"Umlaut", "/p/\xC3\x84rger.vdu", "/p/\xC3\xA4RGER.vdu", true, false},
                      // Full folding: sharp s folds to "ss", as on case-insensitive file systems.
                      EqualityCase{"SharpS", "/p/STRASSE.vdu", "/p/stra\xC3\x9F" "e.vdu", true, false},
                      // Precomposed against decomposed: one name in two normal forms.
                      EqualityCase{"NormalForms", "/p/\xC3\x84.vdu", "/p/A\xCC\x88.vdu", true, false},
                      EqualityCase{"GreekFinalSigma", "\xCE\xA3\xCE\x91\xCE\xA3", "\xCF\x83\xCE\xB1\xCF\x82", true,
                                   false},
                      EqualityCase{"KelvinSign", "\xE2\x84\xAA.vdu", "k.vdu", true, false},
                      // Not locale-tailored: dotless i stays apart from I.
                      EqualityCase{"DotlessI", "I.vdu", "\xC4\xB1.vdu", false, false},
                      EqualityCase{"TrailingSpace", "a.vdu", "a.vdu ", false, false},
                      EqualityCase{"OtherFolder", "/p/a.vdu", "/q/a.vdu", false, false},
                      EqualityCase{"OtherLetter", "\xC3\xA4.vdu", "a.vdu", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Count is 0 for an empty list too, so the save tells the two apart: one key written means that
// Remove did not create the list.
TEST(RecentFiles, RemoveOnANeverLoadedListKeepsItNull) {
  auto parameters = std::make_shared<SettingsProvider>();
  Detail::FacadeState().parameters = parameters;
  RecentFiles::Remove("/p/a.vdu");
  EXPECT_EQ(RecentFiles::Count(), 0);
  RecentFiles::Save();
  EXPECT_EQ(parameters->Count(), 1u) << "still never loaded nor added to";
}

TEST(RecentFiles, RemoveChangesNothingElse) {
  Detail::FacadeState().parameters = std::make_shared<SettingsProvider>();
  // Adding "/b" replaces "/B" and moves it to the front, so four adds leave three entries.
  for (const char* path : {"/a", "/B", "/c", "/b"}) RecentFiles::Add(path);
  ASSERT_EQ(RecentFiles::GetNames(), (Names{"/b", "/c", "/a"}));
  RecentFiles::Remove("/missing");
  EXPECT_EQ(RecentFiles::GetNames(), (Names{"/b", "/c", "/a"}));
  // The different case still finds "/c", and the entries around it keep their order.
  RecentFiles::Remove("/C");
  EXPECT_EQ(RecentFiles::GetNames(), (Names{"/b", "/a"}));
}

TEST(RecentLists, FilesAndCommandsAreSeparateLists) {
  auto parameters = std::make_shared<SettingsProvider>();
  Detail::FacadeState().parameters = parameters;
  RecentFiles::Add("/p/a.vdu");
  RecentCommands::Add("Cmd.Open");
  EXPECT_EQ(RecentFiles::GetNames(), (Names{"/p/a.vdu"}));
  EXPECT_EQ(RecentCommands::GetIDs(), (Names{"Cmd.Open"}));
  RecentFiles::Save();
  RecentCommands::Save();
  EXPECT_EQ(parameters->String("RecentFile.0"), "/p/a.vdu");
  EXPECT_EQ(parameters->String("RecentCommand.0"), "Cmd.Open");
  // Each list writes its 20 positions under its own prefix, 40 keys together; shared keys would
  // make fewer.
  EXPECT_EQ(parameters->Count(), 40u);
}

}  // namespace
}  // namespace Halvex::Application
