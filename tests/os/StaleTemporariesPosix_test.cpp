// Leftover temporaries on POSIX: a writer holds its temporary with an exclusive lock, so a
// writer in another process (alive, killed mid-save) decides what the sweep may remove.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "halvex/os/FileReplacement.h"
#include "halvex/os/FileSystem.h"
#include "support/TempDir.h"

namespace {

using Halvex::Testing::FileExists;
using Halvex::Testing::ReadFile;
using Halvex::Testing::TempDir;
namespace OS = Halvex::OS;

std::vector<std::string> FilesIn(const std::string& folder) { return Halvex::Testing::NamesIn(folder); }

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

class StaleTemporariesPosixTest : public ::testing::Test {
 protected:
  TempDir temp;
  std::string folder = temp.Folder("work");
};

TEST_F(StaleTemporariesPosixTest, ATemporaryALiveWriterHoldsIsNeverRemoved) {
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

TEST_F(StaleTemporariesPosixTest, AWriterKilledMidSaveLeavesNothingAfterTheNextSave) {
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

TEST_F(StaleTemporariesPosixTest, AFolderSweepGoesIntoSubfoldersOnlyWhenAskedAndNeverThroughLinks) {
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

class CopyFileContentsPosixTest : public StaleTemporariesPosixTest {};

TEST_F(CopyFileContentsPosixTest, CopiesBytesAndTheSourcesPermissions) {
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

// A batch of replacements (one save of several files): every file is written whole, through a
// link into another folder too; the folder's leftovers are swept once, by the first write
// there, also those of other files; a live writer's temporary is still never touched; after
// the batch a write sweeps only its own leftovers again.
TEST(FolderFlushBatchTest, FilesAreWrittenWholeAndTheFolderSweptOnce) {
  TempDir temp;
  const std::string folder = temp.Folder("work");
  const std::string other = temp.Folder("other");
  const std::string elsewhere = temp.Write("other/Linked.xml", "old");
  std::filesystem::create_symlink(elsewhere, folder + "Linked.xml");
  temp.Write("work/Other.xml.tmp-cccc3333", "another file's leftover");
  LiveWriter live(folder + "Busy.xml.tmp-dddd4444");
  {
    const OS::FolderFlushBatch batch;
    OS::ReplaceFileContents(folder + "A.xml", "a");
    EXPECT_FALSE(FileExists(folder + "Other.xml.tmp-cccc3333"));
    temp.Write("work/Later.xml.tmp-eeee5555", "left after the sweep");
    {
      const OS::FolderFlushBatch inner;
      OS::ReplaceFileContents(folder + "B.xml", "b");
    }
    OS::ReplaceFileContents(folder + "Linked.xml", "through the link");
    OS::CopyFileContents(folder + "A.xml", folder + "C.xml", true);
  }
  EXPECT_EQ(ReadFile(folder + "A.xml"), "a");
  EXPECT_EQ(ReadFile(folder + "B.xml"), "b");
  EXPECT_EQ(ReadFile(folder + "C.xml"), "a");
  EXPECT_EQ(ReadFile(elsewhere), "through the link");
  EXPECT_TRUE(std::filesystem::is_symlink(folder + "Linked.xml"));
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"A.xml", "B.xml", "Busy.xml.tmp-dddd4444", "C.xml",
                                                        "Later.xml.tmp-eeee5555", "Linked.xml"}));
  EXPECT_EQ(FilesIn(other), std::vector<std::string>{"Linked.xml"});
  OS::ReplaceFileContents(folder + "A.xml", "again");
  EXPECT_TRUE(FileExists(folder + "Later.xml.tmp-eeee5555"));
}

}  // namespace
