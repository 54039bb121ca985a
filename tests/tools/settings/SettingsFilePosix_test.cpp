// The settings file on POSIX: a save that the kernel stops midway (a file size limit in a
// child process) leaves the old file whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "halvex/tools/settings/SettingsProvider.h"
#include "support/TempDir.h"

namespace {

using Halvex::Testing::ReadFile;
using Halvex::Testing::TempDir;
using Halvex::Tools::SettingsProvider;

std::vector<std::string> FilesIn(const std::string& folder) { return Halvex::Testing::NamesIn(folder); }

class SettingsFilePosixTest : public ::testing::Test {
 protected:
  TempDir temp;
};

// The write of the new file fails halfway (the process may not grow files past a limit):
// the old file must come through byte for byte, and no temporary file may be left behind.
TEST_F(SettingsFilePosixTest, ASaveThatFailsMidwayLeavesTheOldFileWhole) {
  const std::string folder = temp.Folder("store");
  const std::string path = folder + "Parameters.xml";
  SettingsProvider old;
  old.SetValue("Version", "old");
  ASSERT_TRUE(old.Save(path));
  const std::string oldBytes = ReadFile(path);
  ASSERT_LT(oldBytes.size(), 4096u);

  SettingsProvider large;
  for (int i = 0; i < 20000; ++i) large.SetValue("Large.Key" + std::to_string(i), std::string(40, 'v'));
  ASSERT_GT(large.ToXml().size(), 4u * 65536u);

  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // Past the limit write() fails with EFBIG instead of raising SIGXFSZ.
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{65536, 65536};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
    ::_exit(large.Save(path) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save claimed success, 3: the limit could not be set";
  EXPECT_EQ(ReadFile(path), oldBytes);
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"Parameters.xml"}));

  SettingsProvider reread;
  ASSERT_TRUE(reread.Load(path));
  EXPECT_EQ(reread, old);
}

}  // namespace
