// The two calculation setting lists: the installation's file and the user's file load into one
// list in that order, the current entry is chosen across both, and only the user's part is saved.
#include <gtest/gtest.h>

#include "halvex/tools/documentdata/LiftingHeightSettingList.h"
#include "halvex/tools/documentdata/PressureLossCoefficientsSettingList.h"
#include "support/TempDir.h"
#include "tools/documentdata/DocumentSamples.h"

namespace Halvex::Tools {
namespace {

using Samples::Root;
using Testing::TempDir;

// One traits struct per list so the same cases run on both.
struct LiftingHeightTraits {
  using List = LiftingHeightSettingList;
  // Root element name that the fixture's File passes to Root.
  static constexpr const char* root = "LiftingHeightSettingList";
  // std::to_string writes six decimals, so 9 becomes "9.000000". Whole numbers like those used
  // here come back exactly and can be compared with EXPECT_EQ; finer values would be rounded.
  static std::string Entry(const std::string& name, double value) {
    return "<Setting name=\"" + name + "\" minimumTerminalPressure=\"" + std::to_string(value) + "\"/>";
  }
  static double Value(const LiftingHeightSetting& entry) { return entry.MinimumTerminalPressure; }
  static auto Current(const List& list) { return list.CurrentLiftingHeightSetting(); }
};

struct PressureLossTraits {
  using List = PressureLossCoefficientsSettingList;
  static constexpr const char* root = "PressureLossCoefficientsSettingList";
  // The value sits one level deeper than in the other list, as the zeta of a single "Elbow90"
  // coefficient, which Value reads back.
  static std::string Entry(const std::string& name, double value) {
    return "<Setting name=\"" + name + "\"><Coefficient fitting=\"Elbow90\" zeta=\"" + std::to_string(value) +
           "\"/></Setting>";
  }
  // Calls value() without a check, so it is meant for entries that Entry built and that do hold
  // "Elbow90".
  static double Value(const PressureLossCoefficientsSetting& entry) { return entry.Coefficient("Elbow90").value(); }
  static auto Current(const List& list) { return list.CurrentPressureLossCoefficientsSetting(); }
};

template <class Traits>
class SettingLists : public ::testing::Test {
 protected:
  using List = typename Traits::List;

  // An empty current leaves the attribute out altogether, which is how the tests express a file
  // that names no entry. The returned path goes straight to Load, so a later call may reuse the
  // same name.
  std::string File(const std::string& name, const std::string& current, const std::string& entries) {
    return dir.Write(name, Root(Traits::root, current.empty() ? "" : " current=\"" + current + "\"", entries));
  }
  static std::vector<std::string> Names(const List& list) {
    std::vector<std::string> names;
    for (const auto& entry : list.Settings) names.push_back(entry->Name);
    return names;
  }

  TempDir dir;
};

using ListTraits = ::testing::Types<LiftingHeightTraits, PressureLossTraits>;
// In the typed tests fixture members are reached through this->, because the base class depends on
// the type parameter and unqualified names would not be found in it.
TYPED_TEST_SUITE(SettingLists, ListTraits);

TYPED_TEST(SettingLists, InstallationEntriesComeFirstAndAreMarked) {
  typename TypeParam::List list;
  // The second argument of Load marks the entries as the installation's when true. The user's file
  // goes second, since it adds to and overrides what is already there.
  ASSERT_TRUE(list.Load(this->File("install.dat", "", TypeParam::Entry("Standard", 1) + TypeParam::Entry("Hospital", 2)),
                        true));
  ASSERT_TRUE(list.Load(this->File("user.dat", "", TypeParam::Entry("Mine", 3)), false));
  EXPECT_EQ(this->Names(list), (std::vector<std::string>{"Standard", "Hospital", "Mine"}));
  EXPECT_TRUE(list.Settings[0]->FromInstallation);
  EXPECT_TRUE(list.Settings[1]->FromInstallation);
  EXPECT_FALSE(list.Settings[2]->FromInstallation);
}

TYPED_TEST(SettingLists, UserEntryOverridesInstallationEntryOfTheSameName) {
  typename TypeParam::List list;
  ASSERT_TRUE(list.Load(this->File("install.dat", "", TypeParam::Entry("Standard", 1) + TypeParam::Entry("Other", 2)),
                        true));
  ASSERT_TRUE(list.Load(this->File("user.dat", "", TypeParam::Entry("Standard", 9)), false));
  // The override replaces the entry in place: "Standard" stays first and is not listed twice,
  // while its value changes from 1 to 9. It also loses the installation mark, so it counts as the
  // user's entry.
  EXPECT_EQ(this->Names(list), (std::vector<std::string>{"Standard", "Other"}));
  EXPECT_EQ(TypeParam::Value(*list.Settings[0]), 9);
  EXPECT_FALSE(list.Settings[0]->FromInstallation);
}

struct CurrentCase {
  const char* installationCurrent;
  const char* userCurrent;
  const char* expected;
};

TYPED_TEST(SettingLists, CurrentEntryFollowsTheLastFileThatNamesOne) {
  const CurrentCase cases[] = {
      {"", "", "Standard"},               // nothing named: the first entry
      {"Hospital", "", "Hospital"},       // the installation's choice
      {"Hospital", "Mine", "Mine"},       // the user's choice wins
      {"", "Unknown", "Standard"},        // an unknown name falls back to the first entry
  };
  for (const CurrentCase& c : cases) {
    SCOPED_TRACE(std::string(c.installationCurrent) + "/" + c.userCurrent);
    // A new list for each case, because Load adds to what the list already holds and a name from
    // an earlier case could remain.
    typename TypeParam::List list;
    ASSERT_TRUE(list.Load(this->File("install.dat", c.installationCurrent,
                                     TypeParam::Entry("Standard", 1) + TypeParam::Entry("Hospital", 2)),
                          true));
    // "Mine" exists only in this file, so the current name has to be looked up in the merged list.
    // With "Hospital" and then no name, the earlier choice must stay.
    ASSERT_TRUE(list.Load(this->File("user.dat", c.userCurrent, TypeParam::Entry("Mine", 3)), false));
    auto current = TypeParam::Current(list);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->Name, c.expected);
  }
}

TYPED_TEST(SettingLists, EmptyListHasNoCurrentEntry) {
  typename TypeParam::List list;
  // With no entries there is no first one to fall back to, so callers must expect an empty result.
  EXPECT_FALSE(TypeParam::Current(list));
}

TYPED_TEST(SettingLists, SaveWritesOnlyTheUsersEntriesAndTheSelection) {
  const std::string installation =
      this->File("install.dat", "", TypeParam::Entry("Standard", 1) + TypeParam::Entry("Hospital", 2));
  typename TypeParam::List list;
  ASSERT_TRUE(list.Load(installation, true));
  ASSERT_TRUE(list.Load(this->File("user.dat", "", TypeParam::Entry("Mine", 3)), false));
  // Selects an installation entry, which Save does not write; the saved file then names an entry
  // it does not contain.
  list.CurrentName = "Hospital";
  const std::string saved = this->dir.File("saved.dat");
  ASSERT_TRUE(list.Save(saved));

  // The saved file alone holds the user's entry and the selection.
  typename TypeParam::List userOnly;
  ASSERT_TRUE(userOnly.Load(saved, false));
  EXPECT_EQ(this->Names(userOnly), (std::vector<std::string>{"Mine"}));
  // The name is kept although no entry in this list matches it. Clearing it on load would lose the
  // user's choice before the installation's entries are present.
  EXPECT_EQ(userOnly.CurrentName, "Hospital");

  // Installation plus the saved file give the same list back.
  typename TypeParam::List again;
  ASSERT_TRUE(again.Load(installation, true));
  ASSERT_TRUE(again.Load(saved, false));
  // Equality holds only if order, values, marks and selection all return from the two files.
  EXPECT_TRUE(again == list);
  EXPECT_EQ(TypeParam::Current(again)->Name, "Hospital");
}

TYPED_TEST(SettingLists, FailedUserLoadKeepsInstallationEntries) {
  typename TypeParam::List list;
  ASSERT_TRUE(list.Load(this->File("install.dat", "", TypeParam::Entry("Standard", 1)), true));
  EXPECT_FALSE(list.Load(this->dir.File("absent.dat"), false));
  // A repeated name inside one file is an error, unlike the same name across the two files. The
  // first "A" is valid by itself, so its absence afterwards shows that a failed load adds nothing.
  EXPECT_FALSE(list.Load(this->File("bad.dat", "", TypeParam::Entry("A", 1) + TypeParam::Entry("A", 2)), false));
  EXPECT_EQ(this->Names(list), (std::vector<std::string>{"Standard"}));
  EXPECT_TRUE(list.Settings[0]->FromInstallation);
}

TYPED_TEST(SettingLists, CloneSharesNoEntry) {
  typename TypeParam::List list;
  ASSERT_TRUE(list.Load(this->File("install.dat", "", TypeParam::Entry("Standard", 1)), true));
  auto clone = list.Clone();
  // Entries are shared pointers, so copying only the vector would let this rename reach the
  // original. Clone and Copy must each create new entries.
  clone->Settings[0]->Name = "Changed";
  EXPECT_EQ(list.Settings[0]->Name, "Standard");
  typename TypeParam::List copy;
  copy.Copy(list);
  copy.Settings[0]->Name = "Changed";
  EXPECT_EQ(list.Settings[0]->Name, "Standard");
}

}  // namespace
}  // namespace Halvex::Tools
