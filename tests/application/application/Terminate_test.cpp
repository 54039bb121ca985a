// Application::Terminate and SaveParameters: the order of the saves, the run modes that write
// nothing, the shortcut bar condition, a failing step, and where each file goes.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FacadeInstallation.h"
#include "application/core/HostWindow.h"
#include "application/core/StepObserver.h"
#include "fakes/FakeMainForm.h"
#include "halvex/application/application/Application.h"
#include "halvex/application/core/Info.h"
#include "halvex/application/application/SpotPartsLanguage.h"
#include "halvex/application/files/RecentFiles.h"
#include "halvex/application/settings/PartsOptionSettings.h"
#include "halvex/tools/reference/SharingSettings.h"

namespace Halvex::Application {
// The run mode by name in the test names (found by argument-dependent lookup).
static void PrintTo(RunModeFlags mode, std::ostream* os) {
  // The mode's numeric value is the index here, so the names must follow the enumerators' values
  // counted from 0, and a mode with a value above 3 would read past the end.
  static const char* const names[] = {"Normal", "Multiple", "Update", "Batch"};
  *os << names[static_cast<int>(mode)];
}
}  // namespace Halvex::Application

namespace Halvex::Application {
namespace {

using Halvex::Testing::FileExists;
using Halvex::Testing::ReadFile;
using Testing::Document;
using Testing::FacadeInstallation;

// GoogleTest builds a new fixture for each test, so every test starts with its own installation
// and an empty step list. The mode is fixed at construction, before a test can call Load.
class TerminateTest : public ::testing::Test {
 protected:
  explicit TerminateTest(RunModeFlags mode = RunModeFlags::Normal) : install(mode) {}

  // The name is appended as it is, so LocalDataFiles() has to end with a separator.
  std::string UserFile(const std::string& name) const { return install.LocalDataFiles() + name; }

  // A loaded application with something to save in every store.
  void LoadWithChanges() {
    // Load comes first so that the values set below are changes to stores that are already loaded.
    Load();
    Parameters()->SetValue("Test.Value", "changed");
    PartsOptionSettings::SetShowPaintArea(true);
    EntityTypeOpacitySetting()->Enabled = true;
    DebugFlags()->SetEnabled(true);
    // As Initialize does after Load: only loaded lists are written back.
    RecentFiles::Load();
    RecentFiles::Add("/drawings/a.vdd");
  }

  // Takes the shared document lock in a folder of the test, as a shared start would.
  std::string LockSharedDocument() {
    const std::string folder = install.Root().Folder("Shared");
    SharingSettings()->SetSharingModeDocument(true);
    SharingSettings()->SetDocumentDirectory(folder);
    // EXPECT is used because the fatal ASSERT macros only compile in functions returning void, and
    // this one returns the path. The tests check the lock file again where its presence matters.
    EXPECT_TRUE(SharingSettings()->LockDocument());
    return folder + Tools::SharingSettings::DocumentLockFileName;
  }

  void RecordSteps() {
    Detail::SetStepObserver([this](Detail::Sequence sequence, int number, const std::string&) {
      // Steps reported for another sequence are dropped. SaveParameters reports its steps as
      // Terminate too, so this recorder serves both. The lambda holds the fixture's address and
      // must not be called after the fixture is gone.
      if (sequence == Detail::Sequence::Terminate) steps.push_back(number);
    });
  }

  FacadeInstallation install;
  std::vector<int> steps;
};

TEST_F(TerminateTest, SavesEveryStepInOrder) {
  LoadWithChanges();
  RecordSteps();
  Terminate();
  // Comparing the whole list catches a step that is missing, repeated or out of place.
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(TerminateTest, WritesTheUsersFilesOnly) {
  FacadeInstallation::Write(install.DefaultLocalDataFiles() + "Parameters.xml",
                            FacadeInstallation::SettingsXml({{"Default.Key", "1"}}));
  // The text is kept from before Load, so the comparison at the end covers both the load and the
  // save.
  const std::string defaults = ReadFile(install.DefaultLocalDataFiles() + "Parameters.xml");
  LoadWithChanges();
  Terminate();

  // A separate provider reads the file back from disk, so the checks do not rest on the store in
  // memory.
  Tools::SettingsProvider parameters;
  ASSERT_TRUE(parameters.Load(UserFile("Parameters.xml")));
  EXPECT_EQ(parameters.Item("Test.Value"), "changed");
  // This key was only in the default file. Finding it here shows that the user's file receives the
  // loaded defaults together with the changes.
  EXPECT_EQ(parameters.Item("Default.Key"), "1");
  // This value was set through PartsOptionSettings and not in the parameters, so it reaches the
  // file only if that step runs before the parameters are written. The fallback false makes a
  // missing key fail as well.
  EXPECT_TRUE(parameters.GetBoolean("PartsOptionSettings.ShowPaintArea", false)) << "parts options saved before";
  EXPECT_TRUE(parameters.GetBoolean("EntityTypeOpacitySetting.Enabled", false)) << "opacity saved before";
  EXPECT_EQ(parameters.Item("RecentFile.0"), "/drawings/a.vdd");
  EXPECT_EQ(ReadFile(install.DefaultLocalDataFiles() + "Parameters.xml"), defaults);

  Tools::DebugFlags flags;
  ASSERT_TRUE(flags.Load(UserFile("DebugFlags.xml")));
  EXPECT_TRUE(flags.Enabled());
  EXPECT_TRUE(FileExists(UserFile("Settings.xml")));
}

TEST_F(TerminateTest, WithoutAnyParametersFileWritesTheEmptyStoreToTheUsersFolder) {
  Load();
  Terminate();
  Tools::SettingsProvider parameters;
  EXPECT_TRUE(parameters.Load(UserFile("Parameters.xml")));
  // The save must not create a default file where there was none.
  EXPECT_FALSE(FileExists(install.DefaultLocalDataFiles() + "Parameters.xml"));
}

TEST_F(TerminateTest, StoresTheLanguageChosenAtStartUp) {
  // Japanese stored, but no pack serves it: the start chose English and the stop keeps it.
  FacadeInstallation::Write(UserFile("Settings.xml"),
                            FacadeInstallation::SettingsXml({{"Application.SpotPartsTreeLanguage", "0"}}));
  Load();
  Terminate();
  Tools::SettingsProvider settings;
  ASSERT_TRUE(settings.Load(UserFile("Settings.xml")));
  // The file held "0". Load found no pack for it and settled on English, and Terminate wrote that
  // choice back as "2".
  EXPECT_EQ(settings.Item("Application.SpotPartsTreeLanguage"), "2");
}

TEST_F(TerminateTest, StoresALanguageTheHostSet) {
  Load();
  SetSpotPartsTreeLanguage(Tools::SpotPartsTreeLanguage::Chinese);
  Terminate();
  Tools::SettingsProvider settings;
  ASSERT_TRUE(settings.Load(UserFile("Settings.xml")));
  EXPECT_EQ(settings.Item("Application.SpotPartsTreeLanguage"), "1");
}

TEST_F(TerminateTest, WritesTheModesTheHostSetBackIntoTheLocalSettings) {
  Load();
  SetPlanMode(true);
  Terminate();
  Tools::SettingsProvider settings;
  ASSERT_TRUE(settings.Load(UserFile("Settings.xml")));
  EXPECT_TRUE(settings.GetBoolean("Application.PlanMode", false));
  // The fallback is the opposite of the expected value, so the check fails if the key was never
  // written.
  EXPECT_FALSE(settings.GetBoolean("Application.ElectricMode", true));
}

TEST_F(TerminateTest, SavesTheSharingSettingsAndReleasesTheLocks) {
  Load();
  const std::string lock = LockSharedDocument();
  // Without this check the test would also pass if no lock had ever been taken.
  ASSERT_TRUE(FileExists(lock));
  Terminate();
  EXPECT_FALSE(FileExists(lock));
  Tools::SettingsProvider settings;
  ASSERT_TRUE(settings.Load(UserFile("Settings.xml")));
  EXPECT_TRUE(settings.GetBoolean("SharingSettings.SharingModeDocument", false));
}

TEST_F(TerminateTest, ReleasesTheLibraryAndPartsLocksToo) {
  Load();
  const std::string library = install.Root().Folder("SharedLibrary");
  const std::string parts = install.Root().Folder("SharedParts");
  SharingSettings()->SetSharingModeLibrary(true);
  SharingSettings()->SetLibraryDirectory(library);
  SharingSettings()->SetSharingModeParts(true);
  SharingSettings()->SetPartsDirectory(parts);
  ASSERT_TRUE(SharingSettings()->LockLibrary());
  ASSERT_TRUE(SharingSettings()->LockParts());
  ASSERT_TRUE(FileExists(library + Tools::SharingSettings::LibraryLockFileName));
  ASSERT_TRUE(FileExists(parts + Tools::SharingSettings::PartsLockFileName));
  Terminate();
  EXPECT_FALSE(FileExists(library + Tools::SharingSettings::LibraryLockFileName));
  EXPECT_FALSE(FileExists(parts + Tools::SharingSettings::PartsLockFileName));
  // Releasing has to clear the state in memory as well as delete the file, so both are checked.
  EXPECT_FALSE(SharingSettings()->IsLockedLibrary());
  EXPECT_FALSE(SharingSettings()->IsLockedParts());
}

TEST_F(TerminateTest, SavesTheParametersNotTheScriptCopy) {
  FacadeInstallation::Write(install.DefaultLocalDataFiles() + "Parameters.xml",
                            FacadeInstallation::SettingsXml({{"Default.Key", "1"}}));
  LoadWithChanges();
  const std::string scriptFile = FacadeInstallation::Write(install.Root().Path() + "script.xml", Document("Script", ""));
  Script::Load(scriptFile);
  // With a script loaded, Parameters() gives access to the script's copy, so this value lands
  // there and must not reach the user's file.
  Parameters()->SetValue("Written.By.Script", "x");
  Terminate();
  Tools::SettingsProvider parameters;
  ASSERT_TRUE(parameters.Load(UserFile("Parameters.xml")));
  EXPECT_EQ(parameters.Item("Test.Value"), "changed");
  EXPECT_FALSE(parameters.ContainsKey("Written.By.Script"));
  EXPECT_FALSE(parameters.ContainsKey("CmdPanel.General.SteelCreatePanel.HType.Alignment"));
}

// A failing step ends Terminate: the saves before it are on disk, those after it are not.
TEST_F(TerminateTest, AFailingStepEndsTheSequence) {
  LoadWithChanges();
  const std::string lock = LockSharedDocument();
  Detail::SetStepObserver([](Detail::Sequence sequence, int number, const std::string&) {
    // Throwing at step 6 stands in for a save that fails. Steps 1 to 4, the ones SaveParameters
    // runs, have written Parameters.xml by then, while the lock release and the other two files
    // are still to come.
    if (sequence == Detail::Sequence::Terminate && number == 6) throw std::runtime_error("save failed");
  });
  EXPECT_THROW(Terminate(), std::runtime_error);
  EXPECT_TRUE(FileExists(UserFile("Parameters.xml")));
  EXPECT_TRUE(FileExists(lock)) << "the locks are released after the failed step";
  EXPECT_FALSE(FileExists(UserFile("Settings.xml")));
  EXPECT_FALSE(FileExists(UserFile("DebugFlags.xml")));
}

// This differs from a Load that finds no file: there an empty store is loaded and written, whereas
// here no store was loaded and no file may appear.
TEST_F(TerminateTest, BeforeAnyLoadWritesNoEmptyFiles) {
  ASSERT_NO_THROW(Terminate());
  EXPECT_FALSE(FileExists(UserFile("Parameters.xml")));
  EXPECT_FALSE(FileExists(UserFile("Settings.xml")));
  EXPECT_FALSE(FileExists(UserFile("DebugFlags.xml")));
}

TEST_F(TerminateTest, SaveParametersWritesOnlyTheFirstPart) {
  LoadWithChanges();
  const std::string lock = LockSharedDocument();
  RecordSteps();
  SaveParameters();
  // The list ends at 4, which is why the lock is still held and the other two files are absent
  // below.
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4}));
  Tools::SettingsProvider parameters;
  ASSERT_TRUE(parameters.Load(UserFile("Parameters.xml")));
  EXPECT_EQ(parameters.Item("Test.Value"), "changed");
  EXPECT_TRUE(FileExists(lock));
  EXPECT_FALSE(FileExists(UserFile("Settings.xml")));
  EXPECT_FALSE(FileExists(UserFile("DebugFlags.xml")));
}

// Only the normal run mode writes anything or releases a lock.
class TerminateInRunMode : public ::testing::TestWithParam<RunModeFlags> {
 protected:
  // The test parameter is the run mode, so the installation is already in that mode when the body
  // calls Load.
  TerminateInRunMode() : install(GetParam()) {}
  FacadeInstallation install;
};

TEST_P(TerminateInRunMode, OtherModesWriteNothing) {
  Load();
  Parameters()->SetValue("Test.Value", "changed");
  const std::string folder = install.Root().Folder("Shared");
  SharingSettings()->SetDocumentDirectory(folder);
  ASSERT_TRUE(SharingSettings()->LockDocument());
  Terminate();
  // SaveParameters can be called on its own, so it has to respect the run mode just as Terminate
  // does.
  SaveParameters();
  for (const char* name : {"Parameters.xml", "Settings.xml", "DebugFlags.xml"})
    EXPECT_FALSE(FileExists(install.LocalDataFiles() + name)) << name;
  EXPECT_TRUE(FileExists(folder + Tools::SharingSettings::DocumentLockFileName));
}

// Normal is left out because Terminate does write in that mode.
INSTANTIATE_TEST_SUITE_P(Modes, TerminateInRunMode,
                         ::testing::Values(RunModeFlags::Multiple, RunModeFlags::Update, RunModeFlags::Batch));

// The shortcut bar is saved only in the shared-library mode, with a host window whose bar
// exists and has unsaved edits.
struct ShortcutCase {
  // The cases below fill these fields by position, so reordering them would silently change what
  // each case means.
  bool sharingLibrary;
  bool hostWindow;
  bool createdBar;
  bool editShortcut;
};

// GoogleTest prints a failing case through this operator, for example "library 1, window 0, bar 1,
// edited 1". It must stay in the namespace of ShortcutCase to be found.
std::ostream& operator<<(std::ostream& out, const ShortcutCase& c) {
  return out << "library " << c.sharingLibrary << ", window " << c.hostWindow << ", bar " << c.createdBar
             << ", edited " << c.editShortcut;
}

class TerminateShortcutBar : public ::testing::TestWithParam<ShortcutCase> {
 protected:
  FacadeInstallation install;
};

TEST_P(TerminateShortcutBar, SavedOnlyWhenEveryConditionHolds) {
  const ShortcutCase& c = GetParam();
  Load();
  SharingSettings()->SetSharingModeLibrary(c.sharingLibrary);
  auto mainForm = std::make_shared<Fakes::FakeMainForm>();
  mainForm->createdShortcutBar = c.createdBar;
  mainForm->editShortcut = c.editShortcut;
  // Without a host window the form is never attached, so its call list stays empty whatever its
  // two flags say.
  if (c.hostWindow) Detail::SetHostWindow(mainForm, std::make_shared<Tools::FormManager>());
  Terminate();
  // Exactly one call counts as saved, so a bar saved twice fails the case in which all conditions
  // hold.
  const bool saved = std::count(mainForm->calls.begin(), mainForm->calls.end(), "ShortcutBar.Save()") == 1;
  EXPECT_EQ(saved, c.sharingLibrary && c.hostWindow && c.createdBar && c.editShortcut);
}

// The first case meets all four conditions and each of the others turns off just one, so a failing
// case points to the condition that is not being checked.
INSTANTIATE_TEST_SUITE_P(Conditions, TerminateShortcutBar,
                         ::testing::Values(ShortcutCase{true, true, true, true}, ShortcutCase{false, true, true, true},
                                           ShortcutCase{true, false, true, true}, ShortcutCase{true, true, false, true},
                                           ShortcutCase{true, true, true, false}));

}  // namespace
}  // namespace Halvex::Application
