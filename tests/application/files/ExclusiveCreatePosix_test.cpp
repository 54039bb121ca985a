// Exclusive creation on POSIX: owner-only modes whatever the process's umask.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "halvex/os/ExclusiveCreate.h"
#include "support/TempDir.h"

namespace Halvex::OS {
namespace {

using Halvex::Testing::TempDir;

// Runs with a given umask and puts the old one back.
class UmaskScope {
 public:
  explicit UmaskScope(mode_t mask) : old_(::umask(mask)) {}
  ~UmaskScope() { ::umask(old_); }

 private:
  mode_t old_;
};

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

class Permissions : public ::testing::TestWithParam<mode_t> {};

TEST_P(Permissions, AreOwnerOnlyWhateverTheUmask) {
  UmaskScope scope(GetParam());
  TempDir dir;
  ExclusiveFile file = CreateFileExclusive(dir.Path() + "file");
  EXPECT_EQ(ModeOf(dir.Path() + "file"), mode_t{0600});
  ASSERT_TRUE(CreateDirectoryExclusive(dir.Path() + "folder"));
  EXPECT_EQ(ModeOf(dir.Path() + "folder"), mode_t{0700});
  CreateDirectories(dir.Path() + "a/b/c/");
  for (const char* part : {"a", "a/b", "a/b/c"}) EXPECT_EQ(ModeOf(dir.Path() + part), mode_t{0700}) << part;
}

INSTANTIATE_TEST_SUITE_P(ExclusiveCreate, Permissions, ::testing::Values(mode_t{0}, mode_t{022}, mode_t{077}));

}  // namespace
}  // namespace Halvex::OS
