// Exclusive creation in the OS seam: whatever already has the name (a file, a folder or a
// planted link, dangling or not) is never opened, followed or changed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "application/files/OwnerOnly.h"
#include "halvex/os/ExclusiveCreate.h"
#include "support/TempDir.h"

namespace Halvex::OS {
namespace {

namespace fs = std::filesystem;
using Halvex::Testing::ReadFile;
using Halvex::Testing::TempDir;
using Halvex::Testing::TryCreateSymlink;

// What may already stand under the name a test tries to create. Links to a file, to a folder and
// to nothing are kept apart because following each would do different damage.
enum class Occupant { Nothing, File, Folder, LinkToFile, LinkToFolder, DanglingLink };

// The name serves twice: as the suffix of the generated test's name and, through operator<<, in
// failure messages, where GoogleTest would otherwise print raw bytes. It must be unique and hold
// only characters allowed in a test name.
struct OccupantCase {
  const char* name;
  Occupant occupant;
};

std::ostream& operator<<(std::ostream& out, const OccupantCase& c) { return out << c.name; }

// Puts the occupant at dir + "name"; links point at dir + "target" (created unless dangling).
// False when the platform would not make the link.
bool Plant(const TempDir& dir, Occupant occupant) {
  const std::string name = dir.Path() + "name";
  const std::string target = dir.Path() + "target";
  switch (occupant) {
    case Occupant::Nothing:
      return true;
    case Occupant::File:
      dir.Write("name", "original");
      return true;
    case Occupant::Folder:
      dir.Folder("name");
      return true;
    case Occupant::LinkToFile:
      dir.Write("target", "original");
      return TryCreateSymlink(target, name, false);
    case Occupant::LinkToFolder:
      dir.Folder("target");
      return TryCreateSymlink(target, name, true);
    // The target is deliberately not created, so ExpectUntouched can later tell whether something
    // created it through the link.
    case Occupant::DanglingLink:
      return TryCreateSymlink(target, name, false);
  }
  return false;
}

// The occupant and whatever a link points at are exactly as planted.
void ExpectUntouched(const TempDir& dir, Occupant occupant) {
  const std::string name = dir.Path() + "name";
  const std::string target = dir.Path() + "target";
  switch (occupant) {
    case Occupant::Nothing:
      break;
    case Occupant::File:
      EXPECT_EQ(ReadFile(name), "original");
      break;
    case Occupant::Folder:
      // symlink_status does not follow links, so a link to a folder put in the folder's place
      // would not pass as the folder.
      EXPECT_TRUE(fs::is_directory(fs::symlink_status(name)));
      EXPECT_TRUE(fs::is_empty(name));
      break;
    case Occupant::LinkToFile:
      EXPECT_TRUE(fs::is_symlink(fs::symlink_status(name)));
      EXPECT_EQ(ReadFile(target), "original");
      break;
    case Occupant::LinkToFolder:
      EXPECT_TRUE(fs::is_symlink(fs::symlink_status(name)));
      EXPECT_TRUE(fs::is_empty(target));
      break;
    case Occupant::DanglingLink:
      EXPECT_TRUE(fs::is_symlink(fs::symlink_status(name)));
      // On POSIX, opening with O_CREAT but without O_EXCL follows a dangling link and creates its
      // target. The link would still look intact, so the target has to be checked as well.
      EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "the link's target was created";
      break;
  }
}

// Runs each TEST_P below once per occupant, with Nothing as the control case in which creation
// must succeed.
class TakenNames : public ::testing::TestWithParam<OccupantCase> {};

TEST_P(TakenNames, FileCreationNeverOpensWhatIsThere) {
  TempDir dir;
  const Occupant occupant = GetParam().occupant;
  if (!Plant(dir, occupant)) GTEST_SKIP() << Halvex::Testing::NoSymlinks;
  const std::string name = dir.Path() + "name";
  if (occupant == Occupant::Nothing) {
    ExclusiveFile file = CreateFileExclusive(name);
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Path(), name);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(name)));
    // The rest of the test expects a refusal, which applies only when the name is taken.
    return;
  }
  try {
    ExclusiveFile file = CreateFileExclusive(name);
    ADD_FAILURE() << "created over an existing name";
  } catch (const std::system_error& e) {
    // Comparing with std::errc goes through the portable error condition, so the platform's own
    // code for a taken name matches as long as it maps to file_exists.
    EXPECT_EQ(e.code(), std::errc::file_exists) << e.what();
  }
  ExpectUntouched(dir, occupant);
}

// Unlike CreateFileExclusive, which throws on a taken name, CreateDirectoryExclusive reports it by
// returning false. An existing folder is refused too, so true means that this call made the
// folder.
TEST_P(TakenNames, FolderCreationNeverReusesWhatIsThere) {
  TempDir dir;
  const Occupant occupant = GetParam().occupant;
  if (!Plant(dir, occupant)) GTEST_SKIP() << Halvex::Testing::NoSymlinks;
  const std::string name = dir.Path() + "name";
  const bool created = CreateDirectoryExclusive(name);
  EXPECT_EQ(created, occupant == Occupant::Nothing);
  if (created) {
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(name)));
  } else {
    ExpectUntouched(dir, occupant);
  }
}

// A dangling link must count as an entry, although a check that follows links would call the name
// free.
TEST_P(TakenNames, EntryExistsSeesEveryOccupantWithoutFollowingLinks) {
  TempDir dir;
  if (!Plant(dir, GetParam().occupant)) GTEST_SKIP() << Halvex::Testing::NoSymlinks;
  const std::string name = dir.Path() + "name";
  EXPECT_EQ(EntryExists(name), GetParam().occupant != Occupant::Nothing);
}

INSTANTIATE_TEST_SUITE_P(
    ExclusiveCreate, TakenNames,
    ::testing::Values(OccupantCase{"Nothing", Occupant::Nothing}, OccupantCase{"File", Occupant::File},
                      OccupantCase{"Folder", Occupant::Folder}, OccupantCase{"LinkToFile", Occupant::LinkToFile},
                      OccupantCase{"LinkToFolder", Occupant::LinkToFolder},
                      OccupantCase{"DanglingLink", Occupant::DanglingLink}),
    [](const auto& info) { return std::string(info.param.name); });

// CreateDirectories has to protect each level it makes, not just the last, so a, a/b and a/b/c are
// checked one by one.
TEST(ExclusiveCreate, FilesAndFoldersAreTheOwnersOnly) {
  TempDir dir;
  ExclusiveFile file = CreateFileExclusive(dir.Path() + "file");
  Halvex::Testing::ExpectOwnerOnly(dir.Path() + "file", false);
  ASSERT_TRUE(CreateDirectoryExclusive(dir.Path() + "folder"));
  Halvex::Testing::ExpectOwnerOnly(dir.Path() + "folder", true);
  CreateDirectories(dir.Path() + "a/b/c/");
  for (const char* part : {"a", "a/b", "a/b/c"}) Halvex::Testing::ExpectOwnerOnly(dir.Path() + part, true);
}

// Callers can take file_exists as a sign to try another name. A missing parent must therefore give
// a different code, or such a loop would never end. For folders it is an exception, not the false
// that stands for a taken name.
TEST(ExclusiveCreate, MissingParentIsAnErrorOtherThanATakenName) {
  TempDir dir;
  try {
    CreateFileExclusive(dir.Path() + "missing/file");
    ADD_FAILURE() << "created in a missing folder";
  } catch (const std::system_error& e) {
    EXPECT_NE(e.code(), std::errc::file_exists);
  }
  EXPECT_THROW(CreateDirectoryExclusive(dir.Path() + "missing/folder"), std::system_error);
}

TEST(ExclusiveCreate, CreateDirectoriesAcceptsExistingFoldersAndRefusesFiles) {
  TempDir dir;
  dir.Folder("exists/inner");
  EXPECT_NO_THROW(CreateDirectories(dir.Path() + "exists/inner/"));
  // Starts from an existing folder and has two levels to add, new and deeper.
  EXPECT_NO_THROW(CreateDirectories(dir.Path() + "exists/new/deeper"));
  EXPECT_TRUE(fs::is_directory(dir.Path() + "exists/new/deeper"));
  dir.Write("file", "x");
  EXPECT_THROW(CreateDirectories(dir.Path() + "file"), std::system_error);
  // Here the file stands in the middle of the path, where a folder is needed, rather than at its
  // end.
  EXPECT_THROW(CreateDirectories(dir.Path() + "file/below"), std::system_error);
  EXPECT_EQ(ReadFile(dir.Path() + "file"), "x");
}

// Follows one shared position for reads and writes. Writing 11 bytes leaves it at 11; seeking to 6
// and asking for 16 bytes gives the 5 that remain, and the next read gives 0. Five back from the
// end is 6 again, so "there" replaces "world" and the position returns to 11.
TEST(ExclusiveFile, ReadsWritesAndSeeks) {
  TempDir dir;
  ExclusiveFile file = CreateFileExclusive(dir.Path() + "file");
  file.Write("hello world", 11);
  EXPECT_EQ(file.Length(), 11);
  EXPECT_EQ(file.Seek(6, SeekOrigin::Begin), 6);
  char buffer[16] = {};
  EXPECT_EQ(file.Read(buffer, sizeof buffer), 5u);
  EXPECT_EQ(std::string(buffer, 5), "world");
  EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u) << "end of file";
  EXPECT_EQ(file.Seek(-5, SeekOrigin::End), 6);
  file.Write("there", 5);
  EXPECT_EQ(file.Seek(0, SeekOrigin::Current), 11);
  // Read by name while the file is still open, so written bytes must be visible without a Close.
  EXPECT_EQ(ReadFile(dir.Path() + "file"), "hello there");
}

TEST(ExclusiveFile, ClosedOrMovedFromFileThrowsOnUse) {
  TempDir dir;
  ExclusiveFile file = CreateFileExclusive(dir.Path() + "file");
  ExclusiveFile moved = std::move(file);
  // Moving hands over the open file and leaves the source closed, so using it throws instead of
  // touching a file that now belongs to moved.
  EXPECT_FALSE(file.IsOpen());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
  EXPECT_TRUE(moved.IsOpen());
  EXPECT_THROW(file.Write("x", 1), std::system_error);
  moved.Close();
  // A second Close must do nothing rather than throw.
  moved.Close();
  EXPECT_FALSE(moved.IsOpen());
  char c;
  EXPECT_THROW(moved.Read(&c, 1), std::system_error);
  EXPECT_THROW(moved.Seek(0, SeekOrigin::Begin), std::system_error);
}

}  // namespace
}  // namespace Halvex::OS
