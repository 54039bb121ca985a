// Leftover temporaries of interrupted saves: recognised by name, removed when no writer holds
// them, never while one does; and copies through the same temporary-then-rename path.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "halvex/os/ExclusiveCreate.h"
#include "halvex/os/FileSystem.h"
#include "support/TempDir.h"

namespace {

using Halvex::Testing::FileExists;
using Halvex::Testing::ReadFile;
using Halvex::Testing::TempDir;
namespace OS = Halvex::OS;

std::vector<std::string> FilesIn(const std::string& folder) { return Halvex::Testing::NamesIn(folder); }

TEST(TemporaryNameTest, OnlyTheWritersOwnFormCounts) {
  struct Case {
    const char* name;
    bool temporary;
  };
  const Case cases[] = {
      {"Settings.xml.tmp-ab12cd34", true},
      {".hx.tmp-0123abcd", true},
      {"a.tmp-zzzzzzzz", true},
      {"Settings.xml", false},
      {".tmp-ab12cd34", false},              // nothing before the marker
      {"Settings.xml.tmp-ab12cd3", false},   // seven characters
      {"Settings.xml.tmp-ab12cd345", false}, // nine
      {"Settings.xml.tmp-AB12CD34", false},  // the writer uses lower case only
      {"Settings.xml.tmp-ab12cd3_", false},
      {"Settings.xml.tmp_ab12cd34", false},
      {"Settings.xml.unreadable-20260101-120000", false},
  };
  for (const Case& c : cases) EXPECT_EQ(OS::IsTemporaryName(c.name), c.temporary) << c.name;
}

// A process that holds a temporary the way a live writer does: created, locked, kept open.
class LiveWriter {
 public:
  explicit LiveWriter(const std::string& path) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
      if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
      char byte = 1;
      if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    EXPECT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
  }
  ~LiveWriter() { Kill(); }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

class StaleTemporariesTest : public ::testing::Test {
 protected:
  TempDir temp;
  std::string folder = temp.Folder("work");
};

TEST_F(StaleTemporariesTest, TheNextSaveOfAFileRemovesItsOwnLeftovers) {
  const std::string target = folder + "Settings.xml";
  temp.Write("work/Settings.xml.tmp-aaaa1111", "half a file");
  temp.Write("work/.hx.tmp-bbbb2222", "half of a long-named file");
  // Not this target's, or not of the writer's form: left alone.
  temp.Write("work/Other.xml.tmp-cccc3333", "another file's leftover");
  temp.Write("work/Settings.xml.tmp-notmine", "a user's file");
  temp.Write("work/Settings.xml.bak", "a user's backup");

  OS::ReplaceFileContents(target, "saved");

  EXPECT_EQ(ReadFile(target), "saved");
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"Other.xml.tmp-cccc3333", "Settings.xml", "Settings.xml.bak",
                                                        "Settings.xml.tmp-notmine"}));
}

TEST_F(StaleTemporariesTest, ATemporaryALiveWriterHoldsIsNeverRemoved) {
  const std::string target = folder + "Parameters.xml";
  const std::string held = folder + "Parameters.xml.tmp-live0001";
  LiveWriter writer(held);

  OS::ReplaceFileContents(target, "saved");
  OS::RemoveStaleTemporaries(folder, true);
  EXPECT_TRUE(FileExists(held));

  // Once the writer is gone the same file is a leftover.
  writer.Kill();
  OS::RemoveStaleTemporaries(folder, false);
  EXPECT_FALSE(FileExists(held));
  EXPECT_EQ(ReadFile(target), "saved");
}

// Streaming writers (archives, extracted files) write through an exclusively created file
// named like a temporary: open, it is held against the sweep; moved onto its target, it is
// complete there.
TEST_F(StaleTemporariesTest, AnOpenExclusiveFileIsHeldAndMovesOntoItsTarget) {
  const std::string target = folder + "Archive.zip";
  OS::ExclusiveFile file = OS::CreateFileExclusive(target + ".tmp-strm0001");
  file.Write("PK", 2);
  OS::RemoveStaleTemporaries(folder, false);
  OS::ReplaceFileContents(folder + "Archive.zip.other", "x");
  EXPECT_TRUE(FileExists(target + ".tmp-strm0001"));
  file.Flush();
  file.MoveOnto(target);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(ReadFile(target), "PK");
  EXPECT_FALSE(FileExists(target + ".tmp-strm0001"));
}

TEST_F(StaleTemporariesTest, AWriterKilledMidSaveLeavesNothingAfterTheNextSave) {
  const std::string target = folder + "Big.xml";
  OS::ReplaceFileContents(target, "old");
  // A child saves a large file over and over and is killed somewhere inside a save.
  const pid_t child = ::fork();
  if (child == 0) {
    const std::string contents(8 << 20, 'x');
    for (;;) OS::ReplaceFileContents(target, contents);
  }
  ::usleep(200 * 1000);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);

  OS::ReplaceFileContents(target, "after the crash");
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"Big.xml"});
  EXPECT_EQ(ReadFile(target), "after the crash");
}

TEST_F(StaleTemporariesTest, AFolderSweepGoesIntoSubfoldersOnlyWhenAskedAndNeverThroughLinks) {
  temp.Write("work/a.xml.tmp-aaaa0001", "x");
  temp.Write("work/sub/b.xml.tmp-bbbb0002", "x");
  temp.Write("work/sub/b.xml", "kept");
  const std::string outside = temp.Folder("outside");
  temp.Write("outside/c.xml.tmp-cccc0003", "x");
  std::filesystem::create_directory_symlink(outside, folder + "linked");
  // A link named like a temporary is not a plain file of ours.
  std::filesystem::create_symlink(outside + "c.xml.tmp-cccc0003", folder + "d.xml.tmp-dddd0004");

  OS::RemoveStaleTemporaries(folder, false);
  EXPECT_FALSE(FileExists(folder + "a.xml.tmp-aaaa0001"));
  EXPECT_TRUE(FileExists(folder + "sub/b.xml.tmp-bbbb0002"));

  OS::RemoveStaleTemporaries(folder, true);
  EXPECT_FALSE(FileExists(folder + "sub/b.xml.tmp-bbbb0002"));
  EXPECT_EQ(ReadFile(folder + "sub/b.xml"), "kept");
  EXPECT_TRUE(FileExists(outside + "c.xml.tmp-cccc0003"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder + "d.xml.tmp-dddd0004"));
}

TEST_F(StaleTemporariesTest, AMissingFolderIsQuietlyNothingToSweep) {
  EXPECT_NO_THROW(OS::RemoveStaleTemporaries(folder + "missing/", true));
}

class CopyFileContentsTest : public StaleTemporariesTest {};

TEST_F(CopyFileContentsTest, CopiesBytesAndTheSourcesPermissions) {
  const std::string source = temp.Write("work/source.bin", std::string("a\0b\r\n", 5));
  ::chmod(source.c_str(), 0640);
  const std::string destination = folder + "copy.bin";
  OS::CopyFileContents(source, destination, false);
  EXPECT_EQ(ReadFile(destination), std::string("a\0b\r\n", 5));
  struct stat st {};
  ASSERT_EQ(::stat(destination.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"copy.bin", "source.bin"}));
}

TEST_F(CopyFileContentsTest, WithoutOverwriteAnExistingDestinationIsRefusedAndKept) {
  const std::string source = temp.Write("work/source.txt", "new");
  const std::string destination = temp.Write("work/destination.txt", "old");
  try {
    OS::CopyFileContents(source, destination, false);
    ADD_FAILURE() << "an existing destination was overwritten";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::file_exists);
  }
  EXPECT_EQ(ReadFile(destination), "old");
  OS::CopyFileContents(source, destination, true);
  EXPECT_EQ(ReadFile(destination), "new");
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"destination.txt", "source.txt"}));
}

TEST_F(CopyFileContentsTest, ASourceThatIsNoFileIsReported) {
  EXPECT_THROW(OS::CopyFileContents(folder + "missing", folder + "copy", true), std::system_error);
  EXPECT_THROW(OS::CopyFileContents(temp.Folder("work/dir"), folder + "copy", true), std::system_error);
  EXPECT_FALSE(FileExists(folder + "copy"));
}

}  // namespace
