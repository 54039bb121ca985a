#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "application/files/FolderReplace.h"
#include "application/files/RestoreJournal.h"
#include "fakes/FakeSystem.h"
#include "halvex/application/core/UserFileReports.h"
#include "halvex/application/files/Directories.h"
#include "halvex/os/ExclusiveCreate.h"
#include "halvex/os/FileSystem.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/os/System.h"
#include "halvex/os/WriteFaults.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/io/LongPathUtils.h"
#include "support/TempDir.h"
#include "halvex/os/Utf8Path.h"

namespace {

namespace fs = std::filesystem;
using Halvex::Application::Directories;
using Halvex::Application::FailedBackup;
using Halvex::Application::FailedBackups;
using Result = Halvex::Application::Directories::LocalDataResult;
using Halvex::Testing::FileExists;
using Halvex::Testing::ReadFile;

class LocalDataBackupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Halvex::OS::InstallSystem(std::make_shared<Halvex::Fakes::FakeSystem>());
    local_ = temp_.Folder("local");
    Directories::Initialize(temp_.Folder("startup"), local_, temp_.Folder("common"), temp_.Folder("temp"));
  }

  std::string Data(const std::string& relative = "") const { return local_ + "Files/" + relative; }
  std::string Backup(const std::string& relative = "") const { return local_ + "Files_Backup/" + relative; }
  std::string ErrorBackup(const std::string& relative = "") const {
    return local_ + "Files_ErrorBackup/" + relative;
  }
  void WriteData(const std::string& relative, const std::string& contents) const {
    temp_.Write("local/Files/" + relative, contents);
  }
  void WriteBackup(const std::string& relative, const std::string& contents) const {
    temp_.Write("local/Files_Backup/" + relative, contents);
  }
  // Only the three folders themselves: nothing the swap builds aside may stay behind once the
  // old folders' background removal is done.
  void ExpectNoLeftovers() const {
    const std::vector<std::string> running =
        Halvex::Application::Detail::BackgroundRemovalsAfter(std::chrono::minutes(1));
    ASSERT_TRUE(running.empty()) << "the background removal of '" << running.front() << "' has not ended";
    EXPECT_FALSE(Halvex::Application::Detail::RestorePending()) << "the restore journal is left";
    for (const auto& entry : fs::directory_iterator(local_)) {
      const std::string name = Halvex::OS::Utf8FromPath(entry.path().filename());
      EXPECT_TRUE(name == "Files" || name == "Files_Backup" || name == "Files_ErrorBackup") << name;
    }
  }
  // Lets a damaged file be set aside as a start would: journalled first.
  void JournalSetAside(const std::string& relative, const std::string& keptAs) const {
    Halvex::Application::Detail::RecordSetAside({Data(relative), Data(keptAs), "could not be read"});
    fs::rename(Data(relative), Data(keptAs));
  }
  void ExpectOneFailure(FailedBackup::Operation kind, const std::string& folder, bool keptBackup) const {
    const std::vector<FailedBackup> failures = FailedBackups();
    ASSERT_EQ(failures.size(), 1u);
    const FailedBackup& failure = failures[0];
    EXPECT_EQ(failure.Kind, kind);
    EXPECT_EQ(Halvex::OS::PathFromUtf8(failure.Path), Halvex::OS::PathFromUtf8(folder).parent_path());
    EXPECT_FALSE(failure.Reason.empty());
    EXPECT_EQ(failure.KeptBackup.empty(), !keptBackup) << failure.KeptBackup;
  }
  // A file whose path in the data folder fits the system's path limit, but not once the
  // folder's name is `longerBy` characters longer: copying it elsewhere must fail.
  // (Made through the OS seam, which takes paths of any length the platform allows.) False
  // when the file system refuses the path even so: Wine stops at the length of the Unix path
  // its drive maps to, far short of what Windows takes.
  bool WriteDeepFile(size_t longerBy) const {
    std::string path = Data();
#ifdef _WIN32
    const size_t limit = 32767 - 1 - 4;  // UNICODE_STRING's limit less the terminator and "\\?\"
#else
    const size_t limit = 4095;  // PATH_MAX less the terminator
#endif
    while (path.size() + 201 <= limit - longerBy) path += std::string(200, 'd') + Halvex::OS::PathSeparator;
    const size_t nameLength = std::min<size_t>(limit - path.size(), 255);
    EXPECT_GT(nameLength, longerBy);
    try {
      Halvex::OS::CreateDirectories(path);
      Halvex::OS::ReplaceFileContents(path + std::string(nameLength, 'f'), "deep");
    } catch (const std::system_error&) {
      // What was made of the path goes again (the test folder's own clean-up cannot reach
      // that deep on Windows).
      try {
        Halvex::Tools::LongPathUtils::Directory::Delete(Data() + std::string(200, 'd'), true);
      } catch (const std::exception&) {
      }
      return false;
    }
    return true;
  }

  Halvex::Testing::TempDir temp_;
  std::string local_;
};

// Library entries are left out whatever their case, but only directly under Files:
// Sub/LibraryFiles is copied. A name with ".tmp-" marks a save that never finished and is skipped,
// while an ".unreadable-" file is kept.
TEST_F(LocalDataBackupTest, BackupCopiesTheDataFolderLessLibraryEntriesAndUnfinishedSaves) {
  WriteData("Parameters.xml", "parameters");
  WriteData("Sub/Deep.xml", "deep");
  WriteData("Sub/LibraryFiles/kept.dat", "kept");
  WriteData("LibraryFiles/skipped.dat", "x");
  WriteData("libraryimages/skipped.png", "x");
  WriteData("LIBRARYPANEL.DAT", "x");
  WriteData("Settings.xml.tmp-abcd1234", "killed save");
  WriteData("Settings.xml.unreadable-20260101", "set aside");

  Directories::BackupLocalDataFiles();

  EXPECT_EQ(ReadFile(Backup("Parameters.xml")), "parameters");
  EXPECT_EQ(ReadFile(Backup("Sub/Deep.xml")), "deep");
  EXPECT_EQ(ReadFile(Backup("Sub/LibraryFiles/kept.dat")), "kept");
  EXPECT_FALSE(fs::exists(Backup("LibraryFiles")));
  EXPECT_FALSE(fs::exists(Backup("libraryimages")));
  EXPECT_FALSE(fs::exists(Backup("LIBRARYPANEL.DAT")));
  EXPECT_FALSE(fs::exists(Backup("Settings.xml.tmp-abcd1234")));
  EXPECT_EQ(ReadFile(Backup("Settings.xml.unreadable-20260101")), "set aside");
  ExpectNoLeftovers();
}

// The backup is a replacement and not a merge: gone.xml exists only in the old backup and must
// vanish with it.
TEST_F(LocalDataBackupTest, BackupReplacesThePreviousBackupWhole) {
  WriteData("a.xml", "new");
  WriteBackup("a.xml", "old");
  WriteBackup("gone.xml", "only in the old backup");

  Directories::BackupLocalDataFiles();

  EXPECT_EQ(ReadFile(Backup("a.xml")), "new");
  EXPECT_FALSE(fs::exists(Backup("gone.xml")));
  ExpectNoLeftovers();
}

TEST_F(LocalDataBackupTest, AFailedBackupKeepsTheLastGoodOne) {
  WriteData("a.xml", "new");
  if (!WriteDeepFile(std::string("_Backup.new").size()))
    GTEST_SKIP() << "no path as long as the system's limit can be made here (Wine stops at the Unix path limit)";
  WriteBackup("a.xml", "last good");

  Directories::BackupLocalDataFiles();

  EXPECT_EQ(ReadFile(Backup("a.xml")), "last good");
  ExpectNoLeftovers();
  ExpectOneFailure(FailedBackup::Operation::Backup, Backup(), true);
}

// No room left (the write limit stops root as well as anyone), with and without a backup to keep.
TEST_F(LocalDataBackupTest, AFailedBackupIsRecordedWithItsReasonAndTheKeptBackupsDate) {
  for (const bool hadBackup : {true, false}) {
    SCOPED_TRACE(hadBackup ? "with a backup" : "without one");
    Halvex::Testing::ResetAllForTesting();  // the failures of the case before
    SetUp();
    fs::remove_all(Backup());
    WriteData("a.xml", std::string(100000, 'n'));
    if (hadBackup) WriteBackup("a.xml", "last good");
    Halvex::OS::LimitWrites(0);

    EXPECT_EQ(Directories::BackupLocalDataFiles(std::stop_token()), Result::Failed);
    Halvex::OS::UnlimitWrites();

    EXPECT_EQ(fs::exists(Backup("a.xml")), hadBackup);
    if (hadBackup) {
      EXPECT_EQ(ReadFile(Backup("a.xml")), "last good");
    }
    ExpectOneFailure(FailedBackup::Operation::Backup, Backup(), hadBackup);
    if (hadBackup) {
      EXPECT_EQ(FailedBackups()[0].KeptBackup.size(), std::string("2027-01-02 10:10:10 UTC").size());
    }
    ExpectNoLeftovers();
  }
}

TEST_F(LocalDataBackupTest, WithoutADataFolderTheBackupStays) {
  WriteBackup("a.xml", "last good");
  Directories::BackupLocalDataFiles();
  EXPECT_EQ(ReadFile(Backup("a.xml")), "last good");
}

TEST_F(LocalDataBackupTest, LinksInTheDataFolderAreBackedUpAsLinks) {
  const std::string outside = temp_.Write("elsewhere/shared.xml", "not the user's");
  WriteData("a.xml", "a");
  if (!Halvex::Testing::TryCreateSymlink(temp_.Path() + "elsewhere", Data("Shared"), true))
    GTEST_SKIP() << Halvex::Testing::NoSymlinks;
  if (!Halvex::Testing::TryCreateSymlink("..", Data("Loop"), true)) GTEST_SKIP() << Halvex::Testing::NoSymlinks;

  Directories::BackupLocalDataFiles();

  ASSERT_TRUE(fs::is_symlink(Backup("Shared")));
  EXPECT_EQ(fs::read_symlink(Backup("Shared")), Halvex::OS::PathFromUtf8(temp_.Path() + "elsewhere"));
  EXPECT_TRUE(fs::is_symlink(Backup("Loop")));
  EXPECT_EQ(ReadFile(outside), "not the user's");
}

TEST_F(LocalDataBackupTest, AnInterruptedSwapIsFinishedBeforeTheBackupIsUsed) {
  // What a backup killed between its renames leaves in place of Files_Backup: the complete
  // new folder, or only the old one moved aside; a half-made folder may stand beside it.
  for (const std::string leftover : {"Files_Backup.ready", "Files_Backup.old"}) {
    SCOPED_TRACE(leftover);
    // Both folders are removed in each round, as the first round leaves them filled. With them
    // gone, "complete" can only come from the leftover under test, and "half made" would show that
    // the unfinished folder was used.
    fs::remove_all(Backup());
    fs::remove_all(Data());
    temp_.Write("local/" + leftover + "/a.xml", "complete");
    temp_.Write("local/Files_Backup.new/a.xml", "half made");

    EXPECT_TRUE(Directories::RestoreLocalDataFiles());

    EXPECT_EQ(ReadFile(Backup("a.xml")), "complete");
    EXPECT_EQ(ReadFile(Data("a.xml")), "complete");
    ExpectNoLeftovers();
  }
}

TEST_F(LocalDataBackupTest, RestoreWithoutABackupAnswersFalseAndChangesNothing) {
  WriteData("a.xml", "damaged");
  EXPECT_FALSE(Directories::RestoreLocalDataFiles());
  EXPECT_EQ(ReadFile(Data("a.xml")), "damaged");
  EXPECT_FALSE(fs::exists(ErrorBackup()));
}

// Restoring overlays the backup on the data: a.xml is replaced, Sub/b.xml added, and files unknown
// to the backup stay. The damaged state is copied to Files_ErrorBackup first, library files
// included, but only when that folder does not exist yet.
TEST_F(LocalDataBackupTest, RestoreMergesTheBackupAndKeepsTheFirstErrorBackup) {
  WriteData("a.xml", "damaged");
  WriteData("only-here.xml", "mine");
  WriteData("LibraryFiles/lib.dat", "library");
  WriteBackup("a.xml", "good");
  WriteBackup("Sub/b.xml", "good b");

  ASSERT_TRUE(Directories::RestoreLocalDataFiles());

  EXPECT_EQ(ReadFile(Data("a.xml")), "good");
  EXPECT_EQ(ReadFile(Data("Sub/b.xml")), "good b");
  EXPECT_EQ(ReadFile(Data("only-here.xml")), "mine");
  EXPECT_EQ(ReadFile(Data("LibraryFiles/lib.dat")), "library");
  EXPECT_EQ(ReadFile(Backup("a.xml")), "good");
  EXPECT_EQ(ReadFile(ErrorBackup("a.xml")), "damaged");
  EXPECT_EQ(ReadFile(ErrorBackup("LibraryFiles/lib.dat")), "library");
  ExpectNoLeftovers();

  // The second restore repairs a.xml again, yet the error backup still says "damaged" and not
  // "damaged again".
  WriteData("a.xml", "damaged again");
  ASSERT_TRUE(Directories::RestoreLocalDataFiles());
  EXPECT_EQ(ReadFile(Data("a.xml")), "good");
  EXPECT_EQ(ReadFile(ErrorBackup("a.xml")), "damaged");  // never refreshed
}

TEST_F(LocalDataBackupTest, AFailedRestoreLeavesTheDataFolderAsItWasAndIsReported) {
  WriteData("a.xml", "damaged");
  if (!WriteDeepFile(std::string(".new").size()))
    GTEST_SKIP() << "no path as long as the system's limit can be made here (Wine stops at the Unix path limit)";
  WriteBackup("a.xml", "good");
  fs::create_directories(ErrorBackup());  // so that only the restore's own copy can fail

  EXPECT_FALSE(Directories::RestoreLocalDataFiles());

  EXPECT_EQ(ReadFile(Data("a.xml")), "damaged");
  ExpectNoLeftovers();
  ExpectOneFailure(FailedBackup::Operation::Restore, Data(), true);
}

TEST_F(LocalDataBackupTest, RestoreThroughALinkedDataFolderKeepsTheLink) {
  const std::string real = temp_.Folder("moved/Files");
  temp_.Write("moved/Files/a.xml", "damaged");
  if (!Halvex::Testing::TryCreateSymlink(Halvex::OS::Utf8FromPath(Halvex::OS::PathFromUtf8(real).parent_path()), Halvex::OS::Utf8FromPath(Halvex::OS::PathFromUtf8(Data()).parent_path()), true))
    GTEST_SKIP() << Halvex::Testing::NoSymlinks;
  WriteBackup("a.xml", "good");

  ASSERT_TRUE(Directories::RestoreLocalDataFiles());

  EXPECT_TRUE(fs::is_symlink(Halvex::OS::PathFromUtf8(Data()).parent_path()));
  EXPECT_EQ(ReadFile(real + "a.xml"), "good");
  EXPECT_EQ(ReadFile(ErrorBackup("a.xml")), "damaged");
}

TEST_F(LocalDataBackupTest, NoBackupWhileARestoreIsPendingAndACompleteRestoreEndsIt) {
  WriteBackup("Settings.xml", "the user's settings");
  WriteData("Settings.xml", "damaged");
  JournalSetAside("Settings.xml", "Settings.xml.unreadable-20270102-101010");

  Directories::BackupLocalDataFiles();
  EXPECT_EQ(ReadFile(Backup("Settings.xml")), "the user's settings");
  ExpectOneFailure(FailedBackup::Operation::Backup, Backup(), true);
  EXPECT_NE(FailedBackups()[0].Reason.find("pending"), std::string::npos) << FailedBackups()[0].Reason;

  ASSERT_TRUE(Directories::RestoreLocalDataFiles());
  EXPECT_EQ(ReadFile(Data("Settings.xml")), "the user's settings");
  EXPECT_EQ(ReadFile(Data("Settings.xml.unreadable-20270102-101010")), "damaged");
  ExpectNoLeftovers();
}

TEST_F(LocalDataBackupTest, ABackupKeepsWhatTheDataFolderHoldsOnlyAsASetAsideCopy) {
  WriteBackup("Settings.xml", "the user's settings");
  WriteBackup("Sub/Pens.xml", "the user's pens");
  WriteBackup("Gone.xml", "deleted by the user");
  WriteData("Settings.xml.unreadable-20270102-101010", "damaged");
  WriteData("Sub/Pens.xml.unreadable-20270102-101010", "damaged");
  WriteData("Parameters.xml", "parameters");

  Directories::BackupLocalDataFiles();

  EXPECT_EQ(ReadFile(Backup("Settings.xml")), "the user's settings");
  EXPECT_EQ(ReadFile(Backup("Sub/Pens.xml")), "the user's pens");
  EXPECT_EQ(ReadFile(Backup("Settings.xml.unreadable-20270102-101010")), "damaged");
  EXPECT_FALSE(fs::exists(Backup("Gone.xml"))) << "only files kept aside are taken over";
  EXPECT_EQ(ReadFile(Backup("Parameters.xml")), "parameters");
  ExpectNoLeftovers();
}

TEST_F(LocalDataBackupTest, AHalfBuiltErrorBackupIsSweptByTheNextBackup) {
  WriteData("a.xml", "a");
  temp_.Write("local/Files_ErrorBackup.new/a.xml", "half");
  Directories::BackupLocalDataFiles();
  EXPECT_FALSE(fs::exists(local_ + "Files_ErrorBackup.new"));
  ExpectNoLeftovers();
}

TEST_F(LocalDataBackupTest, TheOldBackupIsRemovedInTheBackgroundAndACutShortRemovalFinishedLater) {
  WriteData("a.xml", "new");
  WriteBackup("a.xml", "old");
  // What a process that ended during an earlier removal left.
  temp_.Write("local/Files_Backup.removing-abcd1234/Sub/old.xml", "old");

  Directories::BackupLocalDataFiles();

  EXPECT_EQ(ReadFile(Backup("a.xml")), "new");
  ExpectNoLeftovers();
}

TEST_F(LocalDataBackupTest, LinksWhoseTargetIsAwayAreKeptByBackupErrorBackupAndRestore) {
  WriteData("a.xml", "damaged");
  WriteBackup("a.xml", "good");
  if (!Halvex::Testing::TryCreateSymlink("/media/usb-stick/drawings", Data("drawings-on-stick"), true))
    GTEST_SKIP() << Halvex::Testing::NoSymlinks;
  const auto isTheLink = [](const std::string& path) {
    return fs::is_symlink(fs::symlink_status(path)) && fs::read_symlink(path) == Halvex::OS::PathFromUtf8("/media/usb-stick/drawings");
  };

  ASSERT_TRUE(Directories::RestoreLocalDataFiles());
  EXPECT_TRUE(isTheLink(Data("drawings-on-stick")));
  EXPECT_TRUE(isTheLink(ErrorBackup("drawings-on-stick")));
  Directories::BackupLocalDataFiles();
  EXPECT_TRUE(isTheLink(Backup("drawings-on-stick")));
  ExpectNoLeftovers();
}

TEST_F(LocalDataBackupTest, AStoppedBackupOrRestoreKeepsEveryFolderAsItWas) {
  WriteData("a.xml", "data");
  WriteBackup("a.xml", "backup");
  std::stop_source stop;
  stop.request_stop();

  EXPECT_EQ(Directories::BackupLocalDataFiles(stop.get_token()), Result::Cancelled);
  EXPECT_EQ(Directories::RestoreLocalDataFiles(stop.get_token()), Result::Cancelled);

  EXPECT_EQ(ReadFile(Data("a.xml")), "data");
  EXPECT_EQ(ReadFile(Backup("a.xml")), "backup");
  EXPECT_FALSE(fs::exists(ErrorBackup()));
  EXPECT_TRUE(FailedBackups().empty()) << "a cancel is not a failure";
  ExpectNoLeftovers();

  EXPECT_EQ(Directories::BackupLocalDataFiles(std::stop_source().get_token()), Result::Done);
  EXPECT_EQ(ReadFile(Backup("a.xml")), "data");
  EXPECT_EQ(Directories::RestoreLocalDataFiles(std::stop_source().get_token()), Result::Done);
  fs::remove_all(Backup());
  EXPECT_EQ(Directories::RestoreLocalDataFiles(std::stop_source().get_token()), Result::NothingToDo);
}

// Stopped while the copy runs (once its staging folder is there): nothing half copied is left
// and the backup is the previous one, whole; a run that finished first gives the new one.
TEST_F(LocalDataBackupTest, ABackupStoppedMidwayLeavesThePreviousBackupWhole) {
  for (int i = 0; i < 1500; ++i) WriteData("Many/" + std::to_string(i % 30) + "/" + std::to_string(i) + ".xml", "new");
  int stoppedMidway = 0;
  for (int round = 0; round < 5 && stoppedMidway == 0; ++round) {
    fs::remove_all(Backup());
    WriteBackup("a.xml", "last good");
    std::stop_source stop;
    std::thread stopper([&] {
      while (!fs::exists(local_ + "Files_Backup.new") && !stop.stop_requested()) std::this_thread::yield();
      stop.request_stop();
    });
    const Result result = Directories::BackupLocalDataFiles(stop.get_token());
    stop.request_stop();
    stopper.join();
    ASSERT_TRUE(result == Result::Cancelled || result == Result::Done);
    if (result == Result::Cancelled) {
      ++stoppedMidway;
      EXPECT_EQ(ReadFile(Backup("a.xml")), "last good");
      EXPECT_EQ(std::distance(fs::recursive_directory_iterator(Backup()), fs::recursive_directory_iterator()), 1);
    } else {
      EXPECT_EQ(ReadFile(Backup("Many/0/0.xml")), "new");
    }
    ExpectNoLeftovers();
  }
  if (stoppedMidway == 0) GTEST_SKIP() << "every backup ended before the stop reached it";
}

}  // namespace
