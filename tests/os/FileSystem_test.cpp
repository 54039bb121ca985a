// The atomic file replacement and the other file operations of the OS seam.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "halvex/os/FileSystem.h"
#include "support/TempDir.h"

namespace {

using Halvex::Testing::ReadFile;
using Halvex::Testing::TempDir;
namespace OS = Halvex::OS;

std::vector<std::string> FilesIn(const std::string& folder) { return Halvex::Testing::NamesIn(folder); }

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

bool IsLink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

class ReplaceFileContentsTest : public ::testing::Test {
 protected:
  TempDir temp;
  std::string folder = temp.Folder("work");
};

TEST_F(ReplaceFileContentsTest, CreatesANewFileWithTheUsualPermissions) {
  const mode_t previous = ::umask(027);
  const std::string path = folder + "new.txt";
  OS::ReplaceFileContents(path, "hello");
  ::umask(previous);
  EXPECT_EQ(ReadFile(path), "hello");
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"new.txt"}));
}

TEST_F(ReplaceFileContentsTest, KeepsThePermissionsOfTheFileItReplaces) {
  const mode_t modes[] = {0600, 0644, 0640, 0444, 0755};
  for (const mode_t mode : modes) {
    const std::string path = temp.Write("work/file" + std::to_string(mode), "old");
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    OS::ReplaceFileContents(path, std::string("new\0bytes", 9));
    EXPECT_EQ(ReadFile(path), std::string("new\0bytes", 9));
    EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
  }
}

TEST_F(ReplaceFileContentsTest, BehindALinkReplacesTheTargetAndKeepsTheLink) {
  const std::string target = temp.Write("work/data/real.xml", "old");
  const std::string absoluteLink = folder + "absolute.xml";
  const std::string relativeLink = folder + "relative.xml";
  const std::string chainedLink = folder + "chained.xml";
  ASSERT_EQ(::symlink(target.c_str(), absoluteLink.c_str()), 0);
  ASSERT_EQ(::symlink("data/real.xml", relativeLink.c_str()), 0);
  ASSERT_EQ(::symlink("relative.xml", chainedLink.c_str()), 0);
  const std::string links[] = {absoluteLink, relativeLink, chainedLink};
  for (const std::string& link : links) {
    OS::ReplaceFileContents(link, "through " + link);
    EXPECT_TRUE(IsLink(link)) << link;
    EXPECT_EQ(ReadFile(target), "through " + link);
  }
  EXPECT_FALSE(IsLink(target));
  EXPECT_EQ(FilesIn(folder + "data/"), (std::vector<std::string>{"real.xml"}));
}

TEST_F(ReplaceFileContentsTest, ADanglingLinkGetsItsTargetCreated) {
  const std::string link = folder + "link.xml";
  ASSERT_EQ(::symlink("missing.xml", link.c_str()), 0);
  OS::ReplaceFileContents(link, "created");
  EXPECT_TRUE(IsLink(link));
  EXPECT_EQ(ReadFile(folder + "missing.xml"), "created");
}

// Root may write into any folder, so as root the replacement runs in a child process that
// has given up its privileges.
TEST_F(ReplaceFileContentsTest, AFolderThatCannotBeWrittenIsReportedAndTheOldFileStays) {
  const std::string path = temp.Write("work/locked/file.xml", "old");
  const std::string locked = folder + "locked";
  ASSERT_EQ(::chmod(temp.Path().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    try {
      OS::ReplaceFileContents(path, "new");
    } catch (const std::system_error& error) {
      ::_exit(error.code() == std::errc::permission_denied ? 0 : 2);
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ::chmod(locked.c_str(), 0755);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no error reported, 2: another error, 3: could not drop root";
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(FilesIn(locked + "/"), (std::vector<std::string>{"file.xml"}));
}

TEST_F(ReplaceFileContentsTest, UnwritablePlacesAreReported) {
  const std::string file = temp.Write("work/plain", "old");
  const std::string aFolder = temp.Folder("work/folder");
  const std::string bad[] = {
      folder + "missing/file.xml",  // no such folder
      file + "/file.xml",           // a file used as a folder
      aFolder.substr(0, aFolder.size() - 1),  // a folder cannot be replaced by a file
  };
  for (const std::string& path : bad) {
    EXPECT_THROW(OS::ReplaceFileContents(path, "new"), std::system_error) << path;
  }
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"folder", "plain"}));
}

TEST_F(ReplaceFileContentsTest, AWriteThatFailsMidwayLeavesTheOldFileAndNoTemporary) {
  const std::string path = temp.Write("work/big.bin", "old contents");
  const std::string contents(1 << 20, 'x');
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100000, 100000};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
    try {
      OS::ReplaceFileContents(path, contents);
    } catch (const std::system_error& error) {
      ::_exit(error.code() == std::errc::file_too_large ? 0 : 2);
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no error reported, 2: another error, 3: no limit";
  EXPECT_EQ(ReadFile(path), "old contents");
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"big.bin"}));
}

TEST_F(ReplaceFileContentsTest, AVeryLongFileNameStillGetsATemporaryBesideIt) {
  const std::string path = folder + std::string(250, 'n');
  OS::ReplaceFileContents(path, "first");
  OS::ReplaceFileContents(path, "second");
  EXPECT_EQ(ReadFile(path), "second");
  EXPECT_EQ(FilesIn(folder).size(), 1u);
}

TEST(ReadFileContents, ReadsEveryByte) {
  TempDir temp;
  std::string large(300000, '\0');
  for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7);
  const std::string cases[] = {"", "a", std::string("nul\0inside", 10), large};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string path = temp.Write("f" + std::to_string(i), cases[i]);
    EXPECT_EQ(OS::ReadFileContents(path), cases[i]) << i;
  }
}

TEST(ReadFileContents, ReportsWhatCannotBeRead) {
  TempDir temp;
  EXPECT_THROW(OS::ReadFileContents(temp.Path() + "missing"), std::system_error);
  EXPECT_THROW(OS::ReadFileContents(temp.Folder("folder")), std::system_error);
  EXPECT_THROW(OS::ReadFileContents(""), std::system_error);
}

TEST(FileAttributes, MapOntoPermissions) {
  TempDir temp;
  const std::string file = temp.Write("file.txt", "x");
  const std::string hidden = temp.Write(".hidden", "x");
  ::chmod(file.c_str(), 0664);
  EXPECT_EQ(OS::GetAttributes(file), static_cast<uint32_t>(OS::Normal));
  EXPECT_NE(OS::GetAttributes(hidden) & OS::Hidden, 0u);
  EXPECT_NE(OS::GetAttributes(temp.Folder("dir")) & OS::Directory, 0u);

  OS::SetAttributes(file, OS::ReadOnly);
  EXPECT_EQ(ModeOf(file), 0444u);
  EXPECT_NE(OS::GetAttributes(file) & OS::ReadOnly, 0u);
  OS::SetAttributes(file, OS::Normal);
  EXPECT_EQ(ModeOf(file), 0644u);
  EXPECT_EQ(OS::GetAttributes(file), static_cast<uint32_t>(OS::Normal));

  EXPECT_THROW(OS::GetAttributes(temp.Path() + "missing"), std::system_error);
  EXPECT_THROW(OS::SetAttributes(temp.Path() + "missing", OS::Normal), std::system_error);
}

}  // namespace
