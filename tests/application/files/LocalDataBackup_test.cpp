#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "application/files/FolderReplace.h"
#include "fakes/FakeSystem.h"
#include "halvex/application/files/Directories.h"
#include "halvex/os/ExclusiveCreate.h"
#include "halvex/os/FileSystem.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/os/System.h"
#include "halvex/tools/io/LongPathUtils.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Halvex::Application::Directories;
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
    Halvex::Application::Detail::WaitForBackgroundRemovals();
    for (const auto& entry : fs::directory_iterator(local_)) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "Files" || name == "Files_Backup" || name == "Files_ErrorBackup") << name;
    }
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
  EXPECT_EQ(fs::read_symlink(Backup("Shared")), fs::path(temp_.Path() + "elsewhere"));
  EXPECT_TRUE(fs::is_symlink(Backup("Loop")));
  EXPECT_EQ(ReadFile(outside), "not the user's");
}

TEST_F(LocalDataBackupTest, AnInterruptedSwapIsFinishedBeforeTheBackupIsUsed) {
  // What a backup killed between its renames leaves in place of Files_Backup: the complete
  // new folder, or only the old one moved aside; a half-made folder may stand beside it.
  for (const std::string leftover : {"Files_Backup.ready", "Files_Backup.old"}) {
    SCOPED_TRACE(leftover);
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

  WriteData("a.xml", "damaged again");
  ASSERT_TRUE(Directories::RestoreLocalDataFiles());
  EXPECT_EQ(ReadFile(Data("a.xml")), "good");
  EXPECT_EQ(ReadFile(ErrorBackup("a.xml")), "damaged");  // never refreshed
}

TEST_F(LocalDataBackupTest, AFailedRestoreLeavesTheDataFolderAsItWas) {
  WriteData("a.xml", "damaged");
  if (!WriteDeepFile(std::string(".new").size()))
    GTEST_SKIP() << "no path as long as the system's limit can be made here (Wine stops at the Unix path limit)";
  WriteBackup("a.xml", "good");
  fs::create_directories(ErrorBackup());  // so that only the restore's own copy can fail

  EXPECT_FALSE(Directories::RestoreLocalDataFiles());

  EXPECT_EQ(ReadFile(Data("a.xml")), "damaged");
  ExpectNoLeftovers();
}

TEST_F(LocalDataBackupTest, RestoreThroughALinkedDataFolderKeepsTheLink) {
  const std::string real = temp_.Folder("moved/Files");
  temp_.Write("moved/Files/a.xml", "damaged");
  if (!Halvex::Testing::TryCreateSymlink(fs::path(real).parent_path().string(), fs::path(Data()).parent_path().string(), true))
    GTEST_SKIP() << Halvex::Testing::NoSymlinks;
  WriteBackup("a.xml", "good");

  ASSERT_TRUE(Directories::RestoreLocalDataFiles());

  EXPECT_TRUE(fs::is_symlink(fs::path(Data()).parent_path()));
  EXPECT_EQ(ReadFile(real + "a.xml"), "good");
  EXPECT_EQ(ReadFile(ErrorBackup("a.xml")), "damaged");
}

}  // namespace
