// Load and Save of the local settings document: defaults then user, the companion objects
// with their fallback rule, the workbook bytes, the shortcut-key migration, the save set, and
// unreadable user files kept aside.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <filesystem>

#include "LocalSettingsFixture.h"
#include "application/core/UserFiles.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "support/TempDir.h"

namespace Halvex::Application::Testing {
namespace {

using Halvex::Testing::FileExists;
using Halvex::Testing::ReadFile;

constexpr const char* kVersion = "LocalSettingsData.Version";

// Values go in as text whatever their meaning. The version is later read back with UInt32, so a
// test writes it as a decimal string.
Tools::SettingsProvider Store(std::initializer_list<std::pair<std::string, std::string>> items) {
  Tools::SettingsProvider store;
  for (const auto& [key, value] : items) store.SetString(key, value);
  return store;
}

using LocalSettingsLoadTest = LocalSettingsTest;

TEST_F(LocalSettingsLoadTest, DefaultsThenUserWithoutTheDefaultVersion) {
  // 33554432 is 0x02000000, which is above 17170688, the value from which the migration cases
  // below expect no migration. If the default's version were merged into the store, the migration
  // would be skipped and the last check would read 33554432.
  Put(Defaults(), "Settings.xml",
      Store({{kVersion, "33554432"}, {"Default.Only", "d"}, {"Both", "default"}}));
  Put(User(), "Settings.xml", Store({{"Both", "user"}, {"User.Only", "u"}}));
  LocalSettingsData::Load();
  const auto store = LocalSettingsData::Settings();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->String("Default.Only"), "d");
  EXPECT_EQ(store->String("Both"), "user");
  EXPECT_EQ(store->String("User.Only"), "u");
  // The default's 2.0.0.0 is dropped, so the migration ran and wrote the current version.
  EXPECT_EQ(store->UInt32(kVersion), LocalSettingsData::CurrentVersion);
}

// A missing user file is an ordinary first start: the default entries stand alone, and nothing is
// reported as unreadable.
TEST_F(LocalSettingsLoadTest, MissingUserStoreKeepsTheDefaults) {
  Put(Defaults(), "Settings.xml", Store({{"Default.Only", "d"}}));
  LocalSettingsData::Load();
  EXPECT_EQ(LocalSettingsData::Settings()->String("Default.Only"), "d");
  EXPECT_TRUE(LocalSettingsData::UnreadableFiles().empty());
}

// ---- Migration of the shortcut keys -------------------------------------------------------

struct MigrationCase {
  const char* name;
  std::optional<std::string> userVersion;  // nullopt: no key
  std::string f4;                          // installation binding of F4 ("" for none)
  std::string shiftLeft;                   // installation binding of Shift+Left
  // Also decides what is expected for Shift+Up, Shift+Right and the stored version. A case with
  // false here must give a userVersion, because the test then dereferences it.
  bool migrates;
  std::string expectedF4;
  std::string expectedShiftLeft;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const MigrationCase& c, std::ostream* os) { *os << c.name; }

class MigrationTest : public LocalSettingsTest, public ::testing::WithParamInterface<MigrationCase> {};

// Two different rules are at work. F4 is rebound only when it holds the one old command, so a free
// F4 stays free and another command stays put; the Shift+arrow keys are filled only when they are
// free. With a current version in the user's store neither rule applies.
TEST_P(MigrationTest, ShortcutKeysAndVersion) {
  const MigrationCase& c = GetParam();
  Tools::ShortcutKeys keys;
  if (!c.f4.empty()) keys.SetItem("F4", c.f4);
  if (!c.shiftLeft.empty()) keys.SetItem("Shift+Left", c.shiftLeft);
  // Bound in every case, so that the migrating cases also show a Shift+arrow key that is already
  // in use.
  keys.SetItem("Shift+Down", "Cmd.Mine");
  Put(Files(), "ShortcutKeysViewer.xml", keys);
  Tools::SettingsProvider user;
  if (c.userVersion) user.SetString(kVersion, *c.userVersion);
  // The store is written even when it holds no version, so the cases without one test a readable
  // user file that lacks the key, not a missing file.
  Put(User(), "Settings.xml", user);

  LocalSettingsData::Load();
  const auto live = LocalSettingsData::ShortcutKeys();
  EXPECT_EQ(live->Item("F4"), c.expectedF4);
  EXPECT_EQ(live->Item("Shift+Left"), c.expectedShiftLeft);
  // A bound key is never taken over.
  EXPECT_EQ(live->Item("Shift+Down"), "Cmd.Mine");
  EXPECT_EQ(live->Item("Shift+Up"), c.migrates ? "Child.PrevLayoutGroup" : "");
  EXPECT_EQ(live->Item("Shift+Right"), c.migrates ? "Child.NextLayout" : "");
  // A migration stamps the current version; without one, the user's own number must come through
  // unchanged. For "4294967295" stoul gives a value that still fits uint32_t, so the cast loses
  // nothing.
  const uint32_t expectedVersion =
      c.migrates ? LocalSettingsData::CurrentVersion : static_cast<uint32_t>(std::stoul(*c.userVersion));
  EXPECT_EQ(LocalSettingsData::Settings()->UInt32(kVersion), expectedVersion);
}

// 17170687 and 17170688 lie on either side of the threshold: the first migrates, the second does
// not. This pins the comparison as "below", not "below or equal".
INSTANTIATE_TEST_SUITE_P(
    Versions, MigrationTest,
    ::testing::Values(
        MigrationCase{"NoVersionF4Configure", std::nullopt, "Cmd.Facility.PartsSubSetConfigure", "", true,
                      "Child.ZoomBar", "Child.PrevLayout"},
        MigrationCase{"NoVersionF4Other", std::nullopt, "Cmd.Other", "Cmd.Left", true, "Cmd.Other", "Cmd.Left"},
        MigrationCase{"NoVersionF4Free", std::nullopt, "", "", true, "", "Child.PrevLayout"},
        MigrationCase{"OneBelow", "17170687", "Cmd.Facility.PartsSubSetConfigure", "", true, "Child.ZoomBar",
                      "Child.PrevLayout"},
        MigrationCase{"Current", "17170688", "Cmd.Facility.PartsSubSetConfigure", "", false,
                      "Cmd.Facility.PartsSubSetConfigure", ""},
        // Above 0x7FFFFFFF: an unsigned comparison keeps it, a signed one would migrate.
        MigrationCase{"HighBitSet", "4294967295", "Cmd.Facility.PartsSubSetConfigure", "", false,
                      "Cmd.Facility.PartsSubSetConfigure", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The same number in the user's store stops the migration (case "Current" above). Here it stands
// only in the default store, so Shift+Up must still be filled: only the user's version counts.
TEST_F(LocalSettingsLoadTest, DefaultVersionDoesNotStopTheMigration) {
  Put(Defaults(), "Settings.xml", Store({{kVersion, "17170688"}}));
  LocalSettingsData::Load();
  EXPECT_EQ(LocalSettingsData::ShortcutKeys()->Item("Shift+Up"), "Child.PrevLayoutGroup");
}

// ---- The companion objects ----------------------------------------------------------------

// One companion object read with the fallback rule: a file that differs from a new object
// (through `mark`), and how to compare the live object with such a file.
struct FallbackCase {
  const char* file;
  // The mark makes files of the same type differ, so a check can tell from the live object which
  // folder it was read from: the tests write 1 to the defaults and 2 to the user's folder.
  std::function<void(LocalSettingsTest&, const std::string& folder, int mark)> write;
  std::function<bool(int mark)> liveIs;  // mark 0: as constructed
};

// Builds both callbacks from one setter, so the file written and the object expected cannot drift
// apart. T needs a default constructor, Save and operator==. The setter and getter are captured by
// value because the case outlives this call.
template <class T>
FallbackCase Case(const char* file, std::function<void(T&, int)> set, std::function<std::shared_ptr<T>()> live) {
  FallbackCase c;
  c.file = file;
  c.write = [file, set](LocalSettingsTest&, const std::string& folder, int mark) {
    T object;
    set(object, mark);
    // ASSERT_TRUE returns from this lambda only; the test that called it records the failure and
    // carries on.
    ASSERT_TRUE(object.Save(folder + file));
  };
  c.liveIs = [set, live](int mark) {
    T expected;
    // Mark 0 must skip the setter, since calling it with 0 would still change the object: the weld
    // setter, for instance, would append an entry with a size of 0.0. Skipping it leaves a plain
    // new object to compare with.
    if (mark != 0) set(expected, mark);
    // A null live object counts as a mismatch instead of being dereferenced.
    return live() && *live() == expected;
  };
  return c;
}

std::vector<FallbackCase> FallbackCases() {
  // Shared by the six files of this type. Mark 1 adds an entry with 21.0, "Tool1" and 1.0, mark 2
  // one with 22.0, "Tool2" and 2.0.
  auto fab = [](Tools::FablicateDBSettings& o, int mark) {
    o.Entries.push_back({"SUS", 20.0 + mark, "Tool" + std::to_string(mark), 1.0 * mark});
  };
  return {
      Case<Tools::WeldDBSettings>(
          "WeldDBSettings.xml", [](auto& o, int m) { o.Entries.push_back({"SGP", 10.0 * m, 2.0, "TIG", m}); },
          &LocalSettingsData::WeldDBSettings),
      Case<Tools::FablicateDBSettings>("FlareDBSettings.xml", fab, &LocalSettingsData::FlareDBSettings),
      Case<Tools::FablicateDBSettings>("ExpansionDBSettings.xml", fab, &LocalSettingsData::ExpansionDBSettings),
      Case<Tools::FablicateDBSettings>("GroovingDBSettings.xml", fab, &LocalSettingsData::GroovingDBSettings),
      Case<Tools::FablicateDBSettings>("ClincherDBSettings.xml", fab, &LocalSettingsData::ClincherDBSettings),
      Case<Tools::FablicateDBSettings>("BendDBSettings.xml", fab, &LocalSettingsData::BendDBSettings),
      Case<Tools::FablicateDBSettings>("BurringDBSettings.xml", fab, &LocalSettingsData::BurringDBSettings),
      Case<Tools::SupportIntervalSettings>(
          "SupportIntervalSettings.xml", [](auto& o, int m) { o.DefaultInterval = 1000.0 + m; },
          &LocalSettingsData::SupportIntervalSettings),
  };
}

// User-only objects: the default directory's file is never read for them.
std::vector<FallbackCase> UserOnlyCases() {
  // These have the same shape as the fallback cases, but a failed user file must leave the object
  // as constructed (mark 0) and not bring in the default's mark 1.
  return {
      Case<Tools::PipeInsertLengthSettings>(
          "PipeInsertLengthSettings.xml", [](auto& o, int m) { o.Entries.push_back({"SGP", "Screw", 15, 1.0 * m}); },
          &LocalSettingsData::PipeInsertLengthSettings),
      Case<Tools::CutLengthSettings>(
          "CutLengthSettings.xml", [](auto& o, int m) { o.DefaultLength = 3000.0 + m; },
          &LocalSettingsData::CutLengthSettings),
      Case<Tools::WeightSettings>(
          "WeightSettings.xml", [](auto& o, int m) { o.FluidDensity = 900.0 + m; },
          &LocalSettingsData::WeightSettings),
      Case<Tools::DestinationSettings>(
          "DestinationSettings.dat",
          [](auto& o, int m) {
            o.Destinations.push_back({"Site " + std::to_string(m), "Street", "Someone"});
            o.SelectedIndex = 0;
          },
          &LocalSettingsData::DestinationSettings),
  };
}

// Failure traces print the number: user=0 is Missing, 1 is Valid and 2 is Unreadable.
enum class UserFile { Missing, Valid, Unreadable };

TEST_F(LocalSettingsLoadTest, FallbackObjectsTakeTheDefaultOnlyWhenTheUserFileFails) {
  // The rounds share one user folder, and files set aside stay in it. Unreadable therefore has to
  // come last: if it ran earlier, the later rounds would find its kept copies where they expect
  // none.
  for (const UserFile user : {UserFile::Missing, UserFile::Valid, UserFile::Unreadable}) {
    for (const FallbackCase& c : FallbackCases()) {
      SCOPED_TRACE(std::string(c.file) + " user=" + std::to_string(static_cast<int>(user)));
      // Clears what the round before left, so that Missing really is missing. Removing a file that
      // does not exist is not an error.
      std::filesystem::remove(User() + c.file);
      c.write(*this, Defaults(), 1);
      if (user == UserFile::Valid) c.write(*this, User(), 2);
      if (user == UserFile::Unreadable) PutGarbage(User(), c.file);
    }
    // One Load serves all the cases of a round, so every file has to be in place first and the
    // checks need a second loop.
    LocalSettingsData::Load();
    for (const FallbackCase& c : FallbackCases()) {
      SCOPED_TRACE(std::string(c.file) + " user=" + std::to_string(static_cast<int>(user)));
      // Only a valid user file yields mark 2. A missing and an unreadable one both fall back to
      // the default's mark 1, and they differ only in the copy set aside, which the next line
      // counts.
      EXPECT_TRUE(c.liveIs(user == UserFile::Valid ? 2 : 1));
      EXPECT_EQ(SetAside(User(), c.file).size(), user == UserFile::Unreadable ? 1u : 0u);
    }
  }
}

TEST_F(LocalSettingsLoadTest, UserOnlyObjectsNeverReadTheDefaults) {
  for (const UserFile user : {UserFile::Missing, UserFile::Valid, UserFile::Unreadable}) {
    for (const FallbackCase& c : UserOnlyCases()) {
      std::filesystem::remove(User() + c.file);
      // A default file is present in every round, so an object that wrongly read it would show
      // mark 1 and fail the check for 0.
      c.write(*this, Defaults(), 1);
      if (user == UserFile::Valid) c.write(*this, User(), 2);
      if (user == UserFile::Unreadable) PutGarbage(User(), c.file);
    }
    LocalSettingsData::Load();
    for (const FallbackCase& c : UserOnlyCases()) {
      SCOPED_TRACE(std::string(c.file) + " user=" + std::to_string(static_cast<int>(user)));
      EXPECT_TRUE(c.liveIs(user == UserFile::Valid ? 2 : 0));
    }
  }
}

TEST_F(LocalSettingsLoadTest, InstallationFilesAndSystemColours) {
  Tools::ContextMenuInfos menus;
  menus.Menus.push_back({"Child.Pipe", false, {{"Cmd.Copy", true}}});
  Put(Files(), "ContextMenuInfos_EN.xml", menus);
  // The user's colours are applied over the defaults that the definitions give.
  Tools::SystemColors user;
  const Tools::SystemColorNo no = static_cast<Tools::SystemColorNo>(1);
  // Starts from the existing item, so that only the normal colour differs from what the
  // definitions give.
  Tools::SystemColorItem item = user.Item(no);
  item.NormalColor = Tools::Color::FromRgb(1, 2, 3);
  user.SetItem(no, item);
  Put(User(), "SystemColors.xml", user);
  // An empty menu file in the user's folder acts as a decoy: if it were read, the live menus would
  // lose the entry written to the installation folder.
  Put(User(), "ContextMenuInfos_EN.xml", Tools::ContextMenuInfos());

  LocalSettingsData::Load();
  EXPECT_EQ(*LocalSettingsData::ContextMenuInfos(), menus);
  EXPECT_EQ(LocalSettingsData::SystemColors()->Item(no).NormalColor, Tools::Color::FromRgb(1, 2, 3));
  // The user's colour must change the current item only. The default item keeps its own value, so
  // the two can still be told apart.
  EXPECT_NE(LocalSettingsData::SystemColors()->DefaultItem(no).NormalColor, Tools::Color::FromRgb(1, 2, 3));
}

// The user's "|" is ignored on Load, and Save then replaces it on disk: the file that held "|"
// holds "/" afterwards.
TEST_F(LocalSettingsLoadTest, RouteInformationComesFromTheDefaultsEvenWithAUserFile) {
  Tools::RouteInformationLocalSettings defaults, user;
  defaults.Separator = "/";
  user.Separator = "|";
  Put(Defaults(), "RouteInformationSettings.xml", defaults);
  Put(User(), "RouteInformationSettings.xml", user);
  LocalSettingsData::Load();
  EXPECT_EQ(LocalSettingsData::RouteInformationSettings()->Separator, "/");
  // Written to the user's folder at shut-down.
  LocalSettingsData::Save();
  Tools::RouteInformationLocalSettings saved;
  ASSERT_TRUE(saved.Load(User() + "RouteInformationSettings.xml"));
  EXPECT_EQ(saved.Separator, "/");
}

// ---- The support selection workbook -------------------------------------------------------

struct WorkbookCase {
  const char* name;
  UserFile user;
  bool defaultPresent;
  const char* expectedMarker;  // nullptr: the stream stays empty
  // Goes with expectedMarker: in the cases below the table counts as loaded exactly when the
  // stream holds a workbook.
  bool tableLoaded;
};
void PrintTo(const WorkbookCase& c, std::ostream* os) { *os << c.name; }

class WorkbookLoadTest : public LocalSettingsTest, public ::testing::WithParamInterface<WorkbookCase> {};

// The stream and the parsed table must come from the same file. After an unreadable user file, the
// stream has to hold the default's bytes and not those that failed to parse.
TEST_P(WorkbookLoadTest, StreamHoldsTheFileTheTableCameFrom) {
  const WorkbookCase& c = GetParam();
  if (c.defaultPresent) PutText(Defaults(), "SupportSelectionTable.xlsx", MakeWorkbook("default"));
  if (c.user == UserFile::Valid) PutText(User(), "SupportSelectionTable.xlsx", MakeWorkbook("user"));
  // Has the first two letters of a ZIP archive but none of its structure, so a check of those
  // letters alone would not reject it.
  if (c.user == UserFile::Unreadable) PutText(User(), "SupportSelectionTable.xlsx", "PK but no workbook");
  LocalSettingsData::Load();
  const auto stream = LocalSettingsData::SupportSelectionTableStream();
  // The stream object exists even when no workbook was found; it is then empty, not null.
  ASSERT_TRUE(stream);
  // Compares with a second call of MakeWorkbook, so the function has to give identical bytes for
  // the same marker.
  EXPECT_EQ(std::string(stream->View()), c.expectedMarker ? MakeWorkbook(c.expectedMarker) : std::string());
  EXPECT_EQ(LocalSettingsData::SupportSelectionTable()->IsLoaded(), c.tableLoaded);
  EXPECT_EQ(SetAside(User(), "SupportSelectionTable.xlsx").size(), c.user == UserFile::Unreadable ? 1u : 0u);

  // Save writes the held bytes unchanged (no workbook at all: no file).
  std::filesystem::remove(User() + "SupportSelectionTable.xlsx");
  LocalSettingsData::Save();
  if (c.expectedMarker)
    EXPECT_EQ(ReadFile(User() + "SupportSelectionTable.xlsx"), MakeWorkbook(c.expectedMarker));
  else
    EXPECT_FALSE(FileExists(User() + "SupportSelectionTable.xlsx"));
}

INSTANTIATE_TEST_SUITE_P(Sources, WorkbookLoadTest,
                         ::testing::Values(WorkbookCase{"User", UserFile::Valid, true, "user", true},
                                           WorkbookCase{"MissingUser", UserFile::Missing, true, "default", true},
                                           WorkbookCase{"UnreadableUser", UserFile::Unreadable, true, "default", true},
                                           WorkbookCase{"Neither", UserFile::Missing, false, nullptr, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalSettingsLoadTest, SaveIsUnaffectedByChangesToTheSourceFileAfterLoad) {
  PutText(User(), "SupportSelectionTable.xlsx", MakeWorkbook("first"));
  LocalSettingsData::Load();
  // Replaces the source between Load and Save. If Save copied the file again or left it alone, the
  // last check would find "changed on disk".
  PutText(User(), "SupportSelectionTable.xlsx", MakeWorkbook("changed on disk"));
  LocalSettingsData::Save();
  EXPECT_EQ(ReadFile(User() + "SupportSelectionTable.xlsx"), MakeWorkbook("first"));
}

// ---- Save ---------------------------------------------------------------------------------

TEST_F(LocalSettingsLoadTest, SaveBeforeLoadWritesNothing) {
  LocalSettingsData::Save();
  EXPECT_TRUE(Entries(User()).empty());
}

TEST_F(LocalSettingsLoadTest, SaveWritesTheStoreAndEveryCompanionFileButNotKeysOrMenus) {
  // Without any workbook Save writes no workbook file, so a default is needed to get the full set
  // of names.
  PutText(Defaults(), "SupportSelectionTable.xlsx", MakeWorkbook("default"));
  LocalSettingsData::Load();
  LocalSettingsData::Save();
  // The comparison depends on order, so a new companion file has to be added here at its
  // alphabetical place. The shortcut keys and context menus are absent because Save must not put
  // them in the user's folder.
  EXPECT_EQ(Entries(User()), (std::vector<std::string>{
                                 "BendDBSettings.xml", "BurringDBSettings.xml", "ClincherDBSettings.xml",
                                 "CutLengthSettings.xml", "DestinationSettings.dat", "ExpansionDBSettings.xml",
                                 "FilenameFormatSetting.dat", "FlareDBSettings.xml", "GroovingDBSettings.xml",
                                 "PipeInsertLengthSettings.xml", "RouteInformationSettings.xml", "Settings.xml",
                                 "SupportIntervalSettings.xml", "SupportSelectionTable.xlsx", "SystemColors.xml",
                                 "WeightSettings.xml", "WeldDBSettings.xml"}));
  Tools::SettingsProvider saved;
  ASSERT_TRUE(saved.Load(User() + "Settings.xml"));
  // The user's folder began empty, so this also shows that a first start stamps the version and
  // that Save stores it.
  EXPECT_EQ(saved.UInt32(kVersion), LocalSettingsData::CurrentVersion);
}

TEST_F(LocalSettingsLoadTest, AFileThatCannotBeWrittenDoesNotStopTheOthers) {
  PutText(Defaults(), "SupportSelectionTable.xlsx", MakeWorkbook("default"));
  // Load has to come before the folders are made, so that they disturb only the saving and not the
  // reading.
  LocalSettingsData::Load();
  // A folder in place of the first and of a middle file: neither can be replaced.
  std::filesystem::create_directories(User() + "Settings.xml");
  std::filesystem::create_directories(User() + "WeldDBSettings.xml");
  EXPECT_NO_THROW(LocalSettingsData::Save());
  EXPECT_TRUE(std::filesystem::is_directory(User() + "Settings.xml"));
  for (const char* name : {"SystemColors.xml", "FlareDBSettings.xml", "SupportSelectionTable.xlsx",
                           "FilenameFormatSetting.dat"})
    EXPECT_TRUE(FileExists(User() + name)) << name;
}

// Covers a whole run, Load followed by Save: the user's format must reach the live object and then
// be written back unchanged.
TEST_F(LocalSettingsLoadTest, TheUsersFilenameFormatSurvivesTheNextRun) {
  Tools::FilenameFormatSetting format;
  format.Format = "{Layout}-{Drawing}";
  ASSERT_TRUE(format.Save(User() + "FilenameFormatSetting.dat"));
  LocalSettingsData::Load();
  EXPECT_EQ(LocalSettingsData::FilenameFormatSetting()->Format, "{Layout}-{Drawing}");
  LocalSettingsData::Save();
  Tools::FilenameFormatSetting saved;
  ASSERT_TRUE(saved.Load(User() + "FilenameFormatSetting.dat"));
  EXPECT_EQ(saved.Format, "{Layout}-{Drawing}");
}

TEST_F(LocalSettingsLoadTest, LoadReplacesEveryObject) {
  LocalSettingsData::Load();
  // Holding the first objects keeps them alive, so the second Load cannot reuse their addresses
  // and the pointer comparisons below are meaningful.
  const auto firstStore = LocalSettingsData::Settings();
  const auto firstWeld = LocalSettingsData::WeldDBSettings();
  const auto firstStream = LocalSettingsData::SupportSelectionTableStream();
  // Never saved, so the key can survive the second Load only if the old store is reused or merged
  // into the new one.
  firstStore->SetString("Only.In.Memory", "x");
  LocalSettingsData::Load();
  EXPECT_NE(LocalSettingsData::Settings(), firstStore);
  EXPECT_NE(LocalSettingsData::WeldDBSettings(), firstWeld);
  EXPECT_NE(LocalSettingsData::SupportSelectionTableStream(), firstStream);
  EXPECT_FALSE(LocalSettingsData::Settings()->ContainsKey("Only.In.Memory"));
}

// ---- Unreadable user files ----------------------------------------------------------------

TEST_F(LocalSettingsLoadTest, UnreadableUserStoreIsKeptAsideAndReportedOnce) {
  Put(Defaults(), "Settings.xml", Store({{"Default.Only", "d"}}));
  PutGarbage(User(), "Settings.xml");
  LocalSettingsData::Load();
  EXPECT_EQ(LocalSettingsData::Settings()->String("Default.Only"), "d");
  const auto aside = SetAside(User(), "Settings.xml");
  ASSERT_EQ(aside.size(), 1u);
  // The kept copy has the original bytes: the file is moved aside, not rewritten.
  EXPECT_EQ(ReadFile(User() + aside[0]), "<not a settings file");
  ASSERT_EQ(LocalSettingsData::UnreadableFiles().size(), 1u);
  EXPECT_EQ(LocalSettingsData::UnreadableFiles()[0],
            (UnreadableSettingsFile{User() + "Settings.xml", User() + aside[0]}));

  // The next save writes a fresh store; the unreadable one stays beside it untouched.
  LocalSettingsData::Save();
  EXPECT_EQ(ReadFile(User() + aside[0]), "<not a settings file");
  LocalSettingsData::Load();
  // The list carries over from one Load to the next. The second Load reads the freshly saved store
  // without trouble and so adds nothing, which leaves the single earlier report.
  EXPECT_EQ(LocalSettingsData::UnreadableFiles().size(), 1u);
}

TEST_F(LocalSettingsLoadTest, SecondUnreadableFileInTheSameSecondGetsItsOwnName) {
  PutGarbage(User(), "Settings.xml");
  LocalSettingsData::Load();
  // The first Load moved the bad file away, so this creates a new one under the same name and the
  // second Load has to set it aside as well.
  PutGarbage(User(), "Settings.xml");
  LocalSettingsData::Load();
  // Two loads may fall in one second; neither kept copy replaces the other.
  EXPECT_EQ(SetAside(User(), "Settings.xml").size(), 2u);
  EXPECT_EQ(LocalSettingsData::UnreadableFiles().size(), 2u);
}

TEST_F(LocalSettingsLoadTest, FileThatCannotBeMovedAsideIsNeverOverwritten) {
  PutGarbage(User(), "WeightSettings.xml");
  // A refused rename leaves the file in place; it must then stay untouched for the run.
  int attempts = 0;
  // Takes the place of the real rename and reports failure each time, while counting how often it
  // is asked.
  Detail::SetRenameForTesting([&](const std::string&, const std::string&) {
    ++attempts;
    return false;
  });
  LocalSettingsData::Load();
  // Only the weight file is unreadable, and a refused move is not tried again during the same
  // Load.
  EXPECT_EQ(attempts, 1);
  ASSERT_EQ(LocalSettingsData::UnreadableFiles().size(), 1u);
  EXPECT_EQ(LocalSettingsData::UnreadableFiles()[0].KeptAs, "");
  // Save has to pass over the file that could not be moved, since writing it would destroy the
  // user's only copy. The other companion files are still written, as the last check shows for the
  // cut lengths.
  LocalSettingsData::Save();
  EXPECT_EQ(ReadFile(User() + "WeightSettings.xml"), "<not a settings file");
  EXPECT_TRUE(FileExists(User() + "CutLengthSettings.xml"));
}

}  // namespace
}  // namespace Halvex::Application::Testing
