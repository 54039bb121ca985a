// Application::Initialize: the services it starts, the guarded first load of a normal start
// (backup after success; restore, a second load and result 1 after a failure or after damaged
// user files were set aside), the errors that reach the host, and what is stored at the end.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "FacadeInstallation.h"
#include "application/core/StepObserver.h"
#include "fakes/FakeMainForm.h"
#include "halvex/application/application/Application.h"
#include "halvex/application/core/Info.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/files/RecentFiles.h"
#include "halvex/tools/host/HostServices.h"
#include "halvex/tools/host/MessageBoxHost.h"
#include "application/files/RestoreJournal.h"
#include "halvex/application/settings/StaticSettings.h"
#include "halvex/os/WriteFaults.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {
namespace {

using Halvex::Testing::FileExists;
using Halvex::Testing::ReadFile;
using Testing::FacadeInstallation;

class InitializeTest : public ::testing::Test {
 protected:
  explicit InitializeTest(RunModeFlags mode = RunModeFlags::Normal) : install(mode) {
    FacadeInstallation::Write(UserFile("Parameters.xml"),
                              FacadeInstallation::SettingsXml({{"RecentFile.0", "/drawings/user.vdd"}}));
  }

  std::string UserFile(const std::string& name) const { return install.LocalDataFiles() + name; }
  std::string Backup() const { return Directories::LocalData() + "Files_Backup/"; }

  // A backup from an earlier good start, with its own parameters.
  void WriteBackup(const std::string& settingsXml = {}) {
    FacadeInstallation::Write(Backup() + "Parameters.xml",
                              FacadeInstallation::SettingsXml({{"RecentFile.0", "/drawings/backup.vdd"}}));
    if (!settingsXml.empty()) FacadeInstallation::Write(Backup() + "Settings.xml", settingsXml);
  }

  // Makes the first `failures` runs of Load raise at the colours.
  void FailLoads(int failures) {
    Detail::SetStepObserver([failures, seen = 0](Detail::Sequence sequence, int step, const std::string&) mutable {
      if (sequence == Detail::Sequence::Load && step == 1 && seen++ < failures) throw std::runtime_error("load failed");
    });
  }

  FacadeInstallation install;
  std::shared_ptr<Fakes::FakeMainForm> form = std::make_shared<Fakes::FakeMainForm>();
};

TEST_F(InitializeTest, AnOrdinaryStartBacksUpLoadsTheListsAndStoresTheWindow) {
  EXPECT_EQ(Initialize(form), 0);
  EXPECT_EQ(MainForm(), form);
  EXPECT_NE(FormManager(), nullptr);
  EXPECT_EQ(RecentFiles::GetNames(), std::vector<std::string>{"/drawings/user.vdd"});
  EXPECT_EQ(ReadFile(Backup() + "Parameters.xml"), ReadFile(UserFile("Parameters.xml")));
}

TEST_F(InitializeTest, ReleaseMainFormAfterTerminateLeavesNoWindowHeld) {
  ASSERT_EQ(Initialize(form), 0);
  Terminate();
  ReleaseMainForm();
  EXPECT_EQ(MainForm(), nullptr);
  EXPECT_EQ(FormManager(), nullptr);
  // The library's copy is gone: the host's is the last one.
  EXPECT_EQ(form.use_count(), 1);
}

TEST_F(InitializeTest, AFailedLoadIsAnsweredByTheBackupAndASecondLoad) {
  WriteBackup();
  const std::string backupBefore = ReadFile(Backup() + "Parameters.xml");
  FailLoads(1);
  EXPECT_EQ(Initialize(form), 1);
  EXPECT_EQ(RecentFiles::GetNames(), std::vector<std::string>{"/drawings/backup.vdd"});
  EXPECT_EQ(ReadFile(Backup() + "Parameters.xml"), backupBefore) << "no new backup after a restore";
  EXPECT_EQ(MainForm(), form);
}

TEST_F(InitializeTest, WithoutABackupTheFirstErrorReachesTheHostAndNothingIsStored) {
  FailLoads(1);
  EXPECT_THROW(Initialize(form), std::runtime_error);
  EXPECT_EQ(MainForm(), nullptr);
  EXPECT_EQ(FormManager(), nullptr);
  EXPECT_TRUE(RecentFiles::GetNames().empty()) << "the recent lists are not loaded";
  EXPECT_FALSE(std::filesystem::exists(Backup()));
}

TEST_F(InitializeTest, AnErrorOfTheSecondLoadReachesTheHost) {
  WriteBackup();
  FailLoads(2);
  EXPECT_THROW(Initialize(form), std::runtime_error);
  EXPECT_EQ(MainForm(), nullptr);
}

TEST_F(InitializeTest, ADamagedSettingsFileBringsTheBackupBackAndStaysSetAside) {
  const std::string good = FacadeInstallation::SettingsXml({{"StaticSettings.UndoMaxCount", "77"}});
  WriteBackup(good);
  const std::string damaged = "<?xml version=\"1.0\"?><Settings format=\"1\"><Item";
  FacadeInstallation::Write(UserFile("Settings.xml"), damaged);

  EXPECT_EQ(Initialize(form), 1);
  EXPECT_EQ(ReadFile(UserFile("Settings.xml")), good);
  ASSERT_EQ(UnreadableFiles().size(), 1u);
  EXPECT_EQ(ReadFile(UnreadableFiles()[0].KeptAs), damaged);
  EXPECT_FALSE(FileExists(Backup() + UnreadableFiles()[0].KeptAs.substr(install.LocalDataFiles().size())))
      << "the damaged file did not go into the backup";
  EXPECT_EQ(ReadFile(Backup() + "Settings.xml"), good);
}

TEST_F(InitializeTest, ADamagedSettingsFileWithoutABackupKeepsTheDefaultsAndTakesNoBackup) {
  FacadeInstallation::Write(UserFile("Settings.xml"), "not a settings file");
  EXPECT_EQ(Initialize(form), 0);
  ASSERT_EQ(UnreadableFiles().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(Backup())) << "a backup would have lost the user's settings";
  EXPECT_EQ(MainForm(), form);
  // The user is told once the window exists, at the warning level, naming the file.
  bool told = false;
  for (const std::string& call : form->calls)
    if (call.rfind("MessageBar.Warning(", 0) == 0 && call.find(UserFile("Settings.xml")) != std::string::npos)
      told = true;
  EXPECT_TRUE(told);
}

TEST_F(InitializeTest, ABackupThatCannotBeMadeIsShownOnceTheWindowExistsWithTheKeptBackupsDate) {
  WriteBackup();
  const std::string backupBefore = ReadFile(Backup() + "Parameters.xml");
  OS::LimitWrites(0);
  EXPECT_EQ(Initialize(form), 0);
  OS::UnlimitWrites();

  EXPECT_EQ(ReadFile(Backup() + "Parameters.xml"), backupBefore);
  ASSERT_EQ(FailedBackups().size(), 1u);
  EXPECT_EQ(FailedBackups()[0].Kind, FailedBackup::Operation::Backup);
  bool told = false;
  for (const std::string& call : form->calls)
    told = told || (call.rfind("MessageBar.Warning(", 0) == 0 && call.find("could not be made") != std::string::npos &&
                    call.find("the backup of " + FailedBackups()[0].KeptBackup + " is kept") != std::string::npos);
  EXPECT_TRUE(told) << ::testing::PrintToString(form->calls);
}

// The user's settings in the backup, and the data folder as a start left it that set the
// damaged Settings.xml aside and was cut short before it put the backup back.
class InterruptedRestoreTest : public InitializeTest {
 protected:
  InterruptedRestoreTest() { WriteBackup(good); }

  bool Warned(const std::string& text) const {
    for (const std::string& call : form->calls)
      if (call.rfind("MessageBar.Warning(", 0) == 0 && call.find(text) != std::string::npos) return true;
    return false;
  }

  const std::string good = FacadeInstallation::SettingsXml({{"StaticSettings.UndoMaxCount", "77"}});
  const std::string keptAs = UserFile("Settings.xml.unreadable-20270102-101010");
};

TEST_F(InterruptedRestoreTest, AFileSetAsideWithoutAJournalComesBackFromTheBackup) {
  FacadeInstallation::Write(keptAs, "damaged");

  EXPECT_EQ(Initialize(form), 1);

  EXPECT_EQ(StaticSettings::UndoMaxCount, 77);
  EXPECT_EQ(ReadFile(UserFile("Settings.xml")), good);
  EXPECT_EQ(ReadFile(keptAs), "damaged");
  EXPECT_EQ(ReadFile(Backup() + "Settings.xml"), good) << "the only good copy was replaced";
}

TEST_F(InterruptedRestoreTest, AJournalledRestoreIsFinishedBeforeAnythingReadsTheFolder) {
  FacadeInstallation::Write(keptAs, "damaged");
  Detail::RecordSetAside({UserFile("Settings.xml"), keptAs, "could not be read"});
  // What the cut-short run saved at its end, from the defaults.
  FacadeInstallation::Write(UserFile("Settings.xml"), FacadeInstallation::SettingsXml({{"StaticSettings.UndoMaxCount", "50"}}));

  EXPECT_EQ(Initialize(form), 1);

  EXPECT_EQ(StaticSettings::UndoMaxCount, 77);
  EXPECT_EQ(ReadFile(UserFile("Settings.xml")), good);
  EXPECT_FALSE(Detail::RestorePending());
  EXPECT_EQ(ReadFile(Backup() + "Settings.xml"), good);
}

TEST_F(InterruptedRestoreTest, ARestoreThatCannotFinishKeepsTheBackupTellsTheUserAndIsTriedAgain) {
  FacadeInstallation::Write(keptAs, "damaged");
  Detail::RecordSetAside({UserFile("Settings.xml"), keptAs, "could not be read"});
  OS::LimitWrites(0);

  EXPECT_EQ(Initialize(form), 0);
  OS::UnlimitWrites();

  EXPECT_EQ(ReadFile(Backup() + "Settings.xml"), good);
  EXPECT_TRUE(Detail::RestorePending());
  ASSERT_EQ(FailedBackups().size(), 1u);
  EXPECT_EQ(FailedBackups()[0].Kind, FailedBackup::Operation::Restore);
  EXPECT_TRUE(Warned("could not be put back")) << ::testing::PrintToString(form->calls);
  EXPECT_TRUE(Warned(UserFile("Settings.xml"))) << "the warning names what is not restored";
  EXPECT_TRUE(Warned("the next start tries again"));

  // The next start, with room.
  EXPECT_EQ(Initialize(form), 1);
  EXPECT_EQ(StaticSettings::UndoMaxCount, 77);
  EXPECT_FALSE(Detail::RestorePending());
}

// Load reads damaged files without raising; what still makes it raise comes from outside the
// files, here the host's message box failing while Load asks about a language pack whose
// destination is gone. The restore answers it as it answers any error of the first Load.
class ThrowingMessageBox : public Tools::MessageBoxHost {
 public:
  int shown = 0;
  Tools::DialogResult Show(Tools::IWin32Window*, const std::string&, const std::string&, Tools::MessageBoxButtons,
                           Tools::MessageBoxIcon, Tools::MessageBoxDefaultButton, Tools::MessageBoxOptions) override {
    if (shown++ == 0) throw std::runtime_error("the host's box failed");
    return Tools::DialogResult::OK;
  }
};

TEST_F(InitializeTest, AHostFailureDuringTheFirstLoadIsAnsweredByTheRestore) {
  WriteBackup();
  FacadeInstallation::Write(UserFile("SpotPartsTreeLanguagePack.xml"),
                            "<?xml version=\"1.0\"?><SpotPartsTreeLanguagePack format=\"1\" enabled=\"true\">"
                            "<Language name=\"Japanese\" enabled=\"true\" destination=\"" +
                                install.Root().Path() + "gone\"><TreeFile>SpotPartsTree.xml</TreeFile></Language>"
                                "</SpotPartsTreeLanguagePack>");
  auto box = std::make_shared<ThrowingMessageBox>();
  Tools::HostServices::SetMessageBox(box);
  EXPECT_EQ(Initialize(form), 1);
  // The restore merges, so the pack is still there for the second Load, which asks again.
  EXPECT_EQ(box->shown, 2);
  EXPECT_EQ(RecentFiles::GetNames(), std::vector<std::string>{"/drawings/backup.vdd"});
}

class InitializeBatchTest : public InitializeTest {
 protected:
  InitializeBatchTest() : InitializeTest(RunModeFlags::Batch) {}
};

TEST_F(InitializeBatchTest, AnErrorOfLoadReachesTheHostWithoutRestore) {
  WriteBackup();
  const std::string userBefore = ReadFile(UserFile("Parameters.xml"));
  FailLoads(1);
  EXPECT_THROW(Initialize(form), std::runtime_error);
  EXPECT_EQ(ReadFile(UserFile("Parameters.xml")), userBefore) << "nothing restored";
}

TEST_F(InitializeBatchTest, AStartTakesNoBackup) {
  EXPECT_EQ(Initialize(form), 0);
  EXPECT_FALSE(std::filesystem::exists(Backup()));
  EXPECT_EQ(MainForm(), form);
}

}  // namespace
}  // namespace Halvex::Application
