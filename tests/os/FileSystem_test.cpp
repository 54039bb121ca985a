// The atomic file replacement and the other file operations of the OS seam, as every
// platform does them (the per-OS rules are in FileSystemPosix_test.cpp and
// FileSystemWindows_test.cpp).
#include <gtest/gtest.h>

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

class ReplaceFileContentsTest : public ::testing::Test {
 protected:
  TempDir temp;
  std::string folder = temp.Folder("work");
};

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

TEST(ReadFileIfPresent, TellsAMissingFileFromOneThatCannotBeRead) {
  TempDir temp;
  const std::string file = temp.Write("file", std::string("bytes\0and more", 14));
  const std::string empty = temp.Write("empty", "");
  const std::string folder = temp.Folder("folder");
  // Nothing there: false, without an error, also when a folder on the way is missing or is
  // a file.
  for (const std::string& missing :
       {temp.Path() + "missing", temp.Path() + "no-folder/file", file + "/below-a-file"}) {
    std::string contents = "left over";
    EXPECT_FALSE(OS::ReadFileIfPresent(missing, contents)) << missing;
    EXPECT_TRUE(contents.empty()) << missing;
  }
  // There: the whole file.
  const struct {
    std::string path;
    std::string bytes;
  } present[] = {{file, std::string("bytes\0and more", 14)}, {empty, ""}};
  for (const auto& c : present) {
    std::string contents = "left over";
    EXPECT_TRUE(OS::ReadFileIfPresent(c.path, contents)) << c.path;
    EXPECT_EQ(contents, c.bytes) << c.path;
  }
  // There but not a file that can be read: an error, as ReadFileContents gives.
  std::string contents;
  EXPECT_THROW(OS::ReadFileIfPresent(folder, contents), std::system_error);
}

}  // namespace
