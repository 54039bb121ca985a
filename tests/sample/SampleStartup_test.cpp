// The program started on a copy of the sample installation: the directories handed over as
// a host does, the product information, the command resource shipped beside the program,
// then Application::Load; and the shut-down that writes the user's files.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "halvex/application/application/Application.h"
#include "halvex/application/application/CommandInfosResource.h"
#include "halvex/application/application/FacadeOperations.h"
#include "halvex/application/core/Info.h"
#include "halvex/application/application/Lifecycle.h"
#include "halvex/application/core/ReferenceData.h"
#include "halvex/application/application/SpotPartsLanguage.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/files/RecentCommands.h"
#include "halvex/application/files/RecentFiles.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/application/settings/StaticSettings.h"
#include "halvex/application/application/SpotPartsTrees.h"
#include "halvex/math/Calc.h"
#include "halvex/tools/documentdata/CalculationTables.h"
#include "halvex/tools/documentdata/LiftingHeightSetting.h"
#include "halvex/tools/io/MemoryStream.h"
#include "halvex/tools/reference/Colors.h"
#include "halvex/tools/reference/CommandInfo.h"
#include "halvex/tools/reference/CommandInfos.h"
#include "halvex/tools/reference/Cursors.h"
#include "halvex/tools/reference/DebugFlags.h"
#include "halvex/tools/reference/SharingSettings.h"
#include "halvex/tools/reference/SizeTable.h"
#include "halvex/tools/reference/SpotPartsTree.h"
#include "halvex/tools/reference/StemTable.h"
#include "halvex/tools/reference/ToolTipInfos.h"
#include "halvex/tools/reference/ValueList.h"
#include "halvex/tools/reference/ValueLists.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "halvex/tools/usersettings/PipeInsertLengthSettings.h"
#include "halvex/tools/usersettings/ShortcutKeys.h"
#include "halvex/tools/usersettings/SupportSelectionTable.h"
#include "halvex/tools/usersettings/WeldDBSettings.h"
#include "sample/SampleInstallation.h"

namespace Halvex::Application {
// The run mode by name in the test names (found by argument-dependent lookup).
static void PrintTo(RunModeFlags mode, std::ostream* os) {
  // The mode's numeric value is the index, so the names must stay in the order of the enumerators'
  // values, and a new mode needs its name here as well.
  static const char* const names[] = {"Normal", "Multiple", "Update", "Batch"};
  *os << names[static_cast<int>(mode)];
}
}  // namespace Halvex::Application

namespace Halvex::Testing::Sample {
namespace {

namespace App = Halvex::Application;

// Every file below a folder with its contents, to see what a run wrote.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  // The keys are full paths, so two snapshots compare equal only when taken of the same folder.
  // Added, removed and changed files all show up as a difference; empty folders and file times do
  // not.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(FsPath(folder)))
    if (entry.is_regular_file()) files[Utf8(entry.path())] = ReadFile(Utf8(entry.path()));
  return files;
}

// Start is called by each test and not from SetUp, so a test can take a snapshot of the untouched
// copy first, choose another run mode or start a second time. GoogleTest builds a new fixture for
// each test, which gives each one its own copy of the sample, while the application's state
// belongs to the process.
class SampleStartup : public ::testing::Test {
 protected:
  // The folders, the product information and the command resource are handed over before Load,
  // which reads the installation through them. No main window is passed, unlike in the full
  // lifecycle test.
  void Start(App::RunModeFlags runMode = App::RunModeFlags::Normal) {
    App::Directories::Initialize(copy_.Install(), copy_.User(), copy_.Common(), copy_.Temp());
    App::Info::Initialize(runMode, "Ortelia", "Building services CAD", "Halvex Building Services", "Halvex",
                          "1.6.1", 0x01060100, "2024.04", "64", "Desktop", "EN", 0);
    App::SetCommandInfosResource(copy_.Install() + "CommandInfos_EN.xml");
    App::Load();
    // What start-up does after the load.
    App::RecentFiles::Load();
    App::RecentCommands::Load();
  }

  std::string UserFile(const std::string& name) const { return copy_.User() + "Files/" + name; }
  // The folder is fixed to the English defaults, in step with the "EN" that Start gives to
  // Info::Initialize.
  std::string DefaultFile(const std::string& name) const { return copy_.Install() + "LocalDataFiles_EN/" + name; }

  SampleCopy copy_;
};

TEST_F(SampleStartup, LoadsTheReferenceData) {
  Start();
  ASSERT_NE(App::Colors(), nullptr);
  // The counts here are lower bounds, so the sample may gain entries without breaking the test;
  // the lookups by name or index pin the actual contents.
  EXPECT_GE(App::Colors()->Count(), 255u);
  EXPECT_EQ(App::BlackBackColors()->Item(7)->Name, "Black");
  ASSERT_NE(App::Cursors(), nullptr);
  EXPECT_TRUE(App::Cursors()->Contains("PipeDraw"));
  EXPECT_FALSE(App::Cursors()->Item("PipeDraw").IsStandard());
  const auto view = App::ValueLists()->Item("View");
  ASSERT_NE(view, nullptr);
  EXPECT_GE(view->Count(), 14u);
  // This overload names its language, so the Japanese list can be reached even though the parts
  // language in use falls back to English on the same sample.
  EXPECT_EQ(App::ValueLists(Tools::SpotPartsTreeLanguage::Japanese)->Item("View")->Item(0).Name, "上面");
  EXPECT_GE(App::EntityInfos()->Count(), 16u);
  EXPECT_GE(App::StemTable()->Count(), 50u);
  EXPECT_FALSE(App::SizeTable()->IsEmpty());
  EXPECT_FALSE(App::PartAttributeJudgeTable()->IsEmpty());
}

TEST_F(SampleStartup, ReadsBothCommandSetsFromTheShippedResource) {
  Start();
  ASSERT_NE(App::NormalCommandInfos(), nullptr);
  ASSERT_NE(App::ElectricCommandInfos(), nullptr);
  EXPECT_GE(App::NormalCommandInfos()->Count(), 50u);
  // The same key exists in both sets under different names, which shows that the two sets were
  // kept apart although one resource file supplies them.
  EXPECT_EQ(App::NormalCommandInfos()->Item("Cmd.Equipment.Place")->Name, "Equipment");
  EXPECT_EQ(App::ElectricCommandInfos()->Item("Cmd.Equipment.Place")->Name, "Electric Equipment");
  // The tool tips must refer to the normal command set itself, not to the electric one.
  EXPECT_EQ(App::ToolTipInfos()->CommandInfos, App::NormalCommandInfos());
}

// The user's keys win over the installation's defaults; the other defaults stay.
TEST_F(SampleStartup, LayersTheUsersParametersOverTheDefaults) {
  Start();
  const auto parameters = App::Parameters();
  ASSERT_NE(parameters, nullptr);
  EXPECT_GE(parameters->Count(), 2000u);
  EXPECT_EQ(parameters->String("CmdPanel.Piping.PipeCreatePanel.SGP.CHS.Size"), "80");
  EXPECT_EQ(parameters->String("CmdPanel.Piping.PipeCreatePanel.SGP.CW.Size"), "50");
  EXPECT_EQ(parameters->String("CmdPanel.Ducting.DuctCreatePanel.Rect.SA.Width"), "600");
  // These two counts are exact, and they depend on the two Load calls that Start makes after
  // App::Load.
  EXPECT_EQ(App::RecentFiles::Count(), 4);
  EXPECT_EQ(App::RecentCommands::Count(), 3);
}

TEST_F(SampleStartup, AppliesTheUsersSettingsAndBringsOldKeysUpToDate) {
  Start();
  // The version is checked in the settings held in memory, so the migration must have happened
  // during the load and not only when saving. TerminateWritesTheUsersFilesOnly checks the same key
  // in the written file.
  const auto settings = App::Settings();
  ASSERT_NE(settings, nullptr);
  // UndoMaxCount is a static shared by the whole process, so the load has to put the user's value
  // there whatever an earlier test left behind.
  EXPECT_EQ(App::StaticSettings::UndoMaxCount, 100);
  EXPECT_TRUE(App::PlanMode());
  EXPECT_FALSE(App::ElectricMode());
  EXPECT_DOUBLE_EQ(Math::Calc::PartsSettingAngle, 3.0);
  EXPECT_EQ(App::SizeTable()->BusductMakerType(), "NITTO");
  // The user's settings came from an older release: the shortcut keys were migrated.
  EXPECT_EQ(settings->UInt32("LocalSettingsData.Version"), App::LocalSettingsData::CurrentVersion);
  const auto keys = App::ShortcutKeys();
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ(keys->Item("F4"), "Child.ZoomBar");
  EXPECT_EQ(keys->Item("Shift+Up"), "Child.PrevLayoutGroup");
  EXPECT_EQ(keys->Item("Shift+Down"), "Child.NextLayoutGroup");
  EXPECT_EQ(keys->Item("Shift+Left"), "Cmd.View.Pan");
  EXPECT_EQ(keys->Item("Ctrl+S"), "Cmd.File.Save");
}

// Companion files: the user's own where there is one, the installation's default otherwise.
TEST_F(SampleStartup, ReadsCompanionFilesFromTheUserOrTheDefaults) {
  Start();
  // Both files are read here separately from the application, to have something to hold its loaded
  // object against.
  Tools::PipeInsertLengthSettings user, defaults;
  ASSERT_TRUE(user.Load(UserFile("PipeInsertLengthSettings.xml")));
  ASSERT_TRUE(defaults.Load(DefaultFile("PipeInsertLengthSettings.xml")));
  // If the two files were equal, the next check could not tell which of them the application had
  // read, so the test stops here in that case.
  ASSERT_FALSE(user == defaults);
  EXPECT_TRUE(*App::PipeInsertLengthSettings() == user);
  Tools::WeldDBSettings weld;
  ASSERT_TRUE(weld.Load(DefaultFile("WeldDBSettings.xml")));
  EXPECT_TRUE(*App::WeldDBSettings() == weld);
  ASSERT_TRUE(App::SupportSelectionTable()->IsLoaded());
  // Only the length is compared here; TerminateWritesTheUsersFilesOnly compares the bytes once the
  // table has been written out. The cast turns the unsigned file size into a signed value for the
  // comparison.
  EXPECT_EQ(App::SupportSelectionTableStream()->Length(),
            static_cast<int64_t>(std::filesystem::file_size(FsPath(DefaultFile("SupportSelectionTable.xlsx")))));
  EXPECT_EQ(App::CalculationTables()->CurrentLiftingHeightSetting()->Name, "Harbour Tower");
}

// The user asked for the Japanese parts trees, but the language pack is switched off.
TEST_F(SampleStartup, FallsBackToEnglishPartsWithoutALanguagePack) {
  Start();
  EXPECT_EQ(App::SpotPartsTreeLanguage(), Tools::SpotPartsTreeLanguage::English);
  // The pack object is there, so it is its Enabled flag, not a missing pack, that goes with the
  // fallback to English.
  ASSERT_NE(App::SpotPartsTreeLanguagePack(), nullptr);
  EXPECT_FALSE(App::SpotPartsTreeLanguagePack()->Enabled);
}

TEST_F(SampleStartup, ReadsTheSpotPartsTreesOnFirstUse) {
  Start();
  struct Tree {
    const char* name;
    // Each row holds the accessor and not its result, so building the table reads no tree; a tree
    // is asked for only when the loop below calls get.
    std::shared_ptr<Tools::SpotPartsTree> (*get)();
    size_t atLeast;
  };
  const Tree trees[] = {
      {"system", &App::SpotPartsTreeSystem_EN, 60},
      {"user", &App::SpotPartsTreeUserLocal, 6},
      {"maker", &App::SpotPartsTreeMakerLocal, 9},
      {"design symbols", &App::SpotPartsTreeUserDesignSymbolLocal, 5},
  };
  for (const Tree& tree : trees) {
    const auto loaded = tree.get();
    // This has to be an ASSERT because the next line dereferences the tree. A null result
    // therefore ends the test, and the trees after it are not checked.
    ASSERT_NE(loaded, nullptr) << tree.name;
    EXPECT_GE(loaded->DescendantCount(), tree.atLeast) << tree.name;
  }
  // The design-symbol tree was read, not replaced by the built-in fallback.
  EXPECT_EQ(App::SpotPartsTreeUserDesignSymbolLocal()->Children().front()->Name, "Single-line symbols");
}

TEST_F(SampleStartup, DebugFlagsMergeTheUsersFlagsButStayDisabled) {
  Start();
  ASSERT_NE(App::DebugFlags(), nullptr);
  // Flag gives the stored value, while Debug gives the one in effect. CommandTrace is true for the
  // first and false for the second, so a flag set in the user's file does not switch anything on
  // by itself.
  EXPECT_TRUE(App::DebugFlags()->Flag("CommandTrace"));
  EXPECT_FALSE(App::DebugFlags()->Flag("Timing"));
  EXPECT_FALSE(App::Debug("CommandTrace"));
}

// Shut-down in the normal run mode writes the user's files and never the installation's.
TEST_F(SampleStartup, TerminateWritesTheUsersFilesOnly) {
  // Taken before Start, so a write to the installation during the load would be noticed as well as
  // one during shut-down.
  const auto installBefore = Snapshot(copy_.Install());
  Start();
  App::Terminate();
  EXPECT_EQ(Snapshot(copy_.Install()), installBefore);

  // A separate provider reads the file from disk, so these checks see what was really saved and
  // not what the application still holds in memory.
  Tools::SettingsProvider settings;
  ASSERT_TRUE(settings.Load(UserFile("Settings.xml")));
  EXPECT_EQ(settings.UInt32("LocalSettingsData.Version"), App::LocalSettingsData::CurrentVersion);
  EXPECT_EQ(settings.Int32("Application.SpotPartsTreeLanguage"), 2);
  EXPECT_EQ(settings.Int32("StaticSettings.UndoMaxCount"), 100);
  EXPECT_TRUE(settings.ContainsKey("SharingSettings.SharingModeLibrary"));

  Tools::SettingsProvider parameters;
  ASSERT_TRUE(parameters.Load(UserFile("Parameters.xml")));
  EXPECT_GE(parameters.Count(), 2000u);
  EXPECT_EQ(parameters.String("CmdPanel.Piping.PipeCreatePanel.SGP.CHS.Size"), "80");
  // The recent files are saved among the parameters under numbered keys that start at 0, not in a
  // file of their own.
  EXPECT_EQ(parameters.String("RecentFile.0"), "/home/designer/Projects/Harbour Tower/B1F mechanical.hvx");

  // Files the user had none of are written from what was loaded.
  for (const char* name : {"WeldDBSettings.xml", "FlareDBSettings.xml", "SupportIntervalSettings.xml",
                           "RouteInformationSettings.xml", "SystemColors.xml", "DebugFlags.xml"})
    EXPECT_TRUE(FileExists(UserFile(name))) << name;
  // The workbook is compared byte for byte: it has to reach the user's folder unchanged, not
  // rebuilt from the table that was read from it.
  EXPECT_EQ(ReadFile(UserFile("SupportSelectionTable.xlsx")), ReadFile(DefaultFile("SupportSelectionTable.xlsx")));

  // What was written reads back into the same objects on the next start.
  const auto weldBefore = App::WeldDBSettings();
  // The second start runs on the same copy, so it finds the WeldDBSettings.xml that the shut-down
  // has just written to the user's folder, where the first start had only the default. The earlier
  // object was fetched before this call to serve as the reference.
  Start();
  EXPECT_TRUE(*App::WeldDBSettings() == *weldBefore);
  EXPECT_EQ(App::StaticSettings::UndoMaxCount, 100);
}

// The base fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base and make the class ambiguous.
class SampleStartupOtherModes : public SampleStartup,
                                public ::testing::WithParamInterface<App::RunModeFlags> {};

TEST_P(SampleStartupOtherModes, TerminateWritesNothing) {
  // The snapshot covers the whole user root and not just Files, so a backup or any other new file
  // beside that folder would count as a write too.
  const auto userBefore = Snapshot(copy_.User());
  Start(GetParam());
  // Shows that the load took place. Without it, a start that loaded nothing would also leave the
  // files unchanged and pass.
  ASSERT_NE(App::Settings(), nullptr);
  App::Terminate();
  // An explicit save must be held back in these modes too, not only the one that belongs to the
  // shut-down.
  App::SaveParameters();
  EXPECT_EQ(Snapshot(copy_.User()), userBefore);
}

// Normal is left out because its shut-down does write the user's files. A mode added later is
// tested only once it is listed here.
INSTANTIATE_TEST_SUITE_P(Sample, SampleStartupOtherModes,
                         ::testing::Values(App::RunModeFlags::Multiple, App::RunModeFlags::Update,
                                           App::RunModeFlags::Batch));

}  // namespace
}  // namespace Halvex::Testing::Sample
