// Leftover temporaries of interrupted saves: recognised by name, removed when no writer holds
// them, never while one does; and copies through the same temporary-then-rename path. What
// holds a temporary differs per OS (StaleTemporariesPosix_test.cpp, FileSystemWindows_test.cpp).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "halvex/os/FileReplacement.h"
#include "halvex/os/FileSystem.h"
#include "support/TempDir.h"
#include "halvex/os/Utf8Path.h"

namespace {

using Halvex::Testing::FileExists;
using Halvex::Testing::ReadFile;
using Halvex::Testing::TempDir;
namespace OS = Halvex::OS;

std::vector<std::string> FilesIn(const std::string& folder) { return Halvex::Testing::NamesIn(folder); }

// Windows takes a leftover for a dead writer's only when it was last written over a minute
// ago (POSIX asks the lock alone), so a test's leftovers are made old.
void Age(const std::string& path) {
  namespace fs = std::filesystem;
  fs::last_write_time(OS::PathFromUtf8(path),
                      fs::file_time_type::clock::now() - std::chrono::minutes(5));
}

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
  for (const std::string& name : FilesIn(folder)) Age(folder + name);

  OS::ReplaceFileContents(target, "saved");

  EXPECT_EQ(ReadFile(target), "saved");
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"Other.xml.tmp-cccc3333", "Settings.xml", "Settings.xml.bak",
                                                        "Settings.xml.tmp-notmine"}));
}

// Streaming writers (archives, extracted files) keep their temporary open until they commit:
// open, it is held against the sweep; committed, it is complete at its target.
TEST_F(StaleTemporariesTest, AnOpenWriterIsHeldAndMovesOntoItsTarget) {
  const std::string target = folder + "Archive.zip";
  OS::FileReplacement file(target);
  file.Write("PK", 2);
  const std::string temporary = file.Path();
  OS::RemoveStaleTemporaries(folder, false);
  OS::ReplaceFileContents(folder + "Archive.zip.other", "x");
  EXPECT_TRUE(FileExists(temporary));
  file.Commit();
  EXPECT_EQ(ReadFile(target), "PK");
  EXPECT_FALSE(FileExists(temporary));
}

TEST_F(StaleTemporariesTest, AFolderSweepGoesIntoSubfoldersOnlyWhenAsked) {
  const std::string files[] = {temp.Write("work/a.xml.tmp-aaaa0001", "x"), temp.Write("work/sub/b.xml.tmp-bbbb0002", "x"),
                               temp.Write("work/sub/deeper/c.xml.tmp-cccc0003", "x"), temp.Write("work/sub/b.xml", "kept")};
  for (const std::string& file : files) Age(file);
  const std::string sub = temp.Folder("work/sub");

  OS::RemoveStaleTemporaries(folder, false);
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"sub"}));
  EXPECT_EQ(FilesIn(sub), (std::vector<std::string>{"b.xml", "b.xml.tmp-bbbb0002", "deeper"}));

  OS::RemoveStaleTemporaries(folder, true);
  EXPECT_EQ(FilesIn(sub), (std::vector<std::string>{"b.xml", "deeper"}));
  EXPECT_EQ(FilesIn(temp.Folder("work/sub/deeper")), std::vector<std::string>{});
  EXPECT_EQ(ReadFile(files[3]), "kept");
}

TEST_F(StaleTemporariesTest, AMissingFolderIsQuietlyNothingToSweep) {
  EXPECT_NO_THROW(OS::RemoveStaleTemporaries(folder + "missing/", true));
}

class CopyFileContentsTest : public StaleTemporariesTest {};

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
