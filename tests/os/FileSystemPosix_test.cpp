// The file operations of the OS seam on POSIX: permission bits, links, and failures made
// with another user's rights or a file size limit.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <system_error>
#include <vector>

#include "halvex/os/FileSystem.h"
#include "support/PosixFileFacts.h"
#include "support/TempDir.h"

namespace {

using Halvex::Testing::ReadFile;
using Halvex::Testing::TempDir;
namespace OS = Halvex::OS;

std::vector<std::string> FilesIn(const std::string& folder) { return Halvex::Testing::NamesIn(folder); }

using Halvex::Testing::IsLink;
using Halvex::Testing::ModeOf;

// The folder path is made through temp, so temp must be declared first. The tests compare the
// folder's whole listing, which is how a forgotten temporary shows up.
class ReplaceFileContentsPosixTest : public ::testing::Test {
 protected:
  TempDir temp;
  std::string folder = temp.Folder("work");
};

TEST_F(ReplaceFileContentsPosixTest, CreatesANewFileWithTheUsualPermissions) {
  // The umask belongs to the whole process, so it is put back right after the call, before the
  // checks. A new file asks for 0666, and 0666 without the bits of 027 gives the 0640 expected
  // below.
  const mode_t previous = ::umask(027);
  const std::string path = folder + "new.txt";
  OS::ReplaceFileContents(path, "hello");
  ::umask(previous);
  EXPECT_EQ(ReadFile(path), "hello");
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"new.txt"}));
}

TEST_F(ReplaceFileContentsPosixTest, KeepsThePermissionsOfTheFileItReplaces) {
  // 0444 shows that a file without write permission can still be replaced, as a rename needs
  // rights on the folder and not on the file. 0755 has execute bits, which a plainly created file
  // would not get.
  const mode_t modes[] = {0600, 0644, 0640, 0444, 0755};
  for (const mode_t mode : modes) {
    // The number is written in decimal, so mode 0600 gives "file384"; each mode gets a file of its
    // own.
    const std::string path = temp.Write("work/file" + std::to_string(mode), "old");
    // Set with chmod after the file exists, since the umask would cut bits from a mode given at
    // creation.
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    // The length is given because of the zero byte: 3 + 1 + 5 = 9.
    OS::ReplaceFileContents(path, std::string("new\0bytes", 9));
    EXPECT_EQ(ReadFile(path), std::string("new\0bytes", 9));
    EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
  }
}

TEST_F(ReplaceFileContentsPosixTest, BehindALinkReplacesTheTargetAndKeepsTheLink) {
  const std::string target = temp.Write("work/data/real.xml", "old");
  const std::string absoluteLink = folder + "absolute.xml";
  const std::string relativeLink = folder + "relative.xml";
  const std::string chainedLink = folder + "chained.xml";
  ASSERT_EQ(::symlink(target.c_str(), absoluteLink.c_str()), 0);
  // A relative link is resolved from the folder that holds it, here work/, and not from the
  // current directory. The chained link below takes two steps: chained.xml to relative.xml to
  // data/real.xml.
  ASSERT_EQ(::symlink("data/real.xml", relativeLink.c_str()), 0);
  ASSERT_EQ(::symlink("relative.xml", chainedLink.c_str()), 0);
  const std::string links[] = {absoluteLink, relativeLink, chainedLink};
  for (const std::string& link : links) {
    // The text contains the link's own path, so what an earlier round left in the target cannot
    // satisfy the check of a later one.
    OS::ReplaceFileContents(link, "through " + link);
    EXPECT_TRUE(IsLink(link)) << link;
    EXPECT_EQ(ReadFile(target), "through " + link);
  }
  EXPECT_FALSE(IsLink(target));
  // The target's folder is where a temporary would be left, as the rename has to happen beside the
  // real file and not beside the link.
  EXPECT_EQ(FilesIn(folder + "data/"), (std::vector<std::string>{"real.xml"}));
}

TEST_F(ReplaceFileContentsPosixTest, ADanglingLinkGetsItsTargetCreated) {
  const std::string link = folder + "link.xml";
  // symlink does not ask whether its target exists. The name is relative, so the file has to
  // appear in work/ beside the link.
  ASSERT_EQ(::symlink("missing.xml", link.c_str()), 0);
  OS::ReplaceFileContents(link, "created");
  EXPECT_TRUE(IsLink(link));
  EXPECT_EQ(ReadFile(folder + "missing.xml"), "created");
}

// Root may write into any folder, so as root the replacement runs in a child process that
// has given up its privileges.
TEST_F(ReplaceFileContentsPosixTest, AFolderThatCannotBeWrittenIsReportedAndTheOldFileStays) {
  const std::string path = temp.Write("work/locked/file.xml", "old");
  const std::string locked = folder + "locked";
  // The child may run as another user and must get through every folder above the locked one. If
  // it were stopped earlier, that would also be permission_denied, and the test would pass without
  // reaching the case it is for.
  ASSERT_EQ(::chmod(temp.Path().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  // The file itself is writable by everyone, so only the folder can cause the refusal. Code that
  // wrote into the file in place would succeed here and end the child with 1.
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  // 0555 allows listing and entering the folder but not creating, renaming or removing names in
  // it.
  ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  // The child leaves only through _exit, so it runs no destructors and does not delete the
  // temporary folder the parent still uses. Its exit code is the only result it hands back.
  if (child == 0) {
    // The group is changed first: once setuid has given up root, setgid would no longer be
    // permitted.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    try {
      OS::ReplaceFileContents(path, "new");
    } catch (const std::system_error& error) {
      ::_exit(error.code() == std::errc::permission_denied ? 0 : 2);
    }
    ::_exit(1);
  }
  int status = 0;
  // The folder stays locked until the child has ended. It is unlocked before the next ASSERT,
  // which may leave the test, so that the clean-up can empty it.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ::chmod(locked.c_str(), 0755);
  // WEXITSTATUS means something only for a child that exited by itself, not for one ended by a
  // signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no error reported, 2: another error, 3: could not drop root";
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(FilesIn(locked + "/"), (std::vector<std::string>{"file.xml"}));
}

TEST_F(ReplaceFileContentsPosixTest, AWriteThatFailsMidwayLeavesTheOldFileAndNoTemporary) {
  const std::string path = temp.Write("work/big.bin", "old contents");
  // 1 << 20 is 1048576 bytes, over ten times the limit of 100000 set in the child, so the write
  // fails after part of the data is already in the temporary.
  const std::string contents(1 << 20, 'x');
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // The limit counts for the whole process and a lowered hard limit cannot be raised again
    // without privileges, so it is set in a child. With SIGXFSZ ignored, a write past it fails
    // with EFBIG, the file_too_large caught below, instead of ending the process.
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

TEST(FileAttributes, MapOntoPermissions) {
  TempDir temp;
  const std::string file = temp.Write("file.txt", "x");
  const std::string hidden = temp.Write(".hidden", "x");
  ::chmod(file.c_str(), 0664);
  // The comparison is exact: group write permission adds no bit, and Normal stands alone.
  EXPECT_EQ(OS::GetAttributes(file), static_cast<uint32_t>(OS::Normal));
  // On POSIX the hidden bit comes from the leading dot of the name, as no permission bit says it.
  EXPECT_NE(OS::GetAttributes(hidden) & OS::Hidden, 0u);
  EXPECT_NE(OS::GetAttributes(temp.Folder("dir")) & OS::Directory, 0u);

  OS::SetAttributes(file, OS::ReadOnly);
  EXPECT_EQ(ModeOf(file), 0444u);
  EXPECT_NE(OS::GetAttributes(file) & OS::ReadOnly, 0u);
  OS::SetAttributes(file, OS::Normal);
  // Normal gives write permission back to the owner only, 0444 to 0644; the group's write bit from
  // the 0664 at the start does not return.
  EXPECT_EQ(ModeOf(file), 0644u);
  EXPECT_EQ(OS::GetAttributes(file), static_cast<uint32_t>(OS::Normal));

  EXPECT_THROW(OS::GetAttributes(temp.Path() + "missing"), std::system_error);
  EXPECT_THROW(OS::SetAttributes(temp.Path() + "missing", OS::Normal), std::system_error);
}

TEST(IsLinkEntry, OnlyTheLinkItselfCounts) {
  TempDir temp;
  const std::string file = temp.Write("file.txt", "x");
  const std::string folder = temp.Folder("folder");
  struct Case {
    const char* name;
    std::string path;
    bool link;
  };
  ASSERT_EQ(::symlink(file.c_str(), (temp.Path() + "to-file").c_str()), 0);
  ASSERT_EQ(::symlink(folder.c_str(), (temp.Path() + "to-folder").c_str()), 0);
  // The target never exists. A check that followed links would find nothing here and answer false.
  ASSERT_EQ(::symlink((temp.Path() + "gone").c_str(), (temp.Path() + "dangling").c_str()), 0);
  // The link paths end without a slash. With one, the system would follow the link and look at the
  // folder behind it.
  const Case cases[] = {
      {"a file", file, false},
      {"a folder", folder, false},
      {"a link to a file", temp.Path() + "to-file", true},
      {"a link to a folder", temp.Path() + "to-folder", true},
      {"a dangling link", temp.Path() + "dangling", true},
      {"nothing", temp.Path() + "missing", false},
  };
  for (const Case& c : cases) EXPECT_EQ(OS::IsLinkEntry(c.path), c.link) << c.name;
}

}  // namespace
