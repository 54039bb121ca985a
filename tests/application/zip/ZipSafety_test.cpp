// Archives whose entries would land outside the target folder are refused before anything
// is written, with the entry named in the error. The archives are crafted outside the
// library (ArchiveRecords.h), with names stored as given.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "application/zip/ArchiveRecords.h"
#include "application/zip/ZipFixture.h"
#include "halvex/application/files/Zip.h"

namespace Halvex::Application::ZipTesting {
namespace {

namespace fs = std::filesystem;

class ZipSafetyTest : public ZipTest {
 protected:
  // An archive of the given entries: a good file first, then each name with contents "x";
  // `symlinkEntry` marks the named entry as a Unix symbolic link to "../outside".
  std::string Craft(const std::vector<std::string>& names, const std::string& symlinkEntry = "") {
    const std::string archive = dir.Path() + "crafted.zip";
    CraftArchive(archive, names, symlinkEntry);
    return archive;
  }

  // Links in the target need a system that makes them (Wine makes none; Windows does).
  bool CanMakeLinks() {
    std::error_code error;
    fs::create_symlink(dir.Write("probe-target", ""), dir.Path() + "probe-link", error);
    return !error;
  }

  void ExpectRefused(const std::string& archive, const std::string& entry) {
    const std::string target = dir.Path() + "target/inner";
    try {
      Zip::Decompress(archive, target);
      ADD_FAILURE() << "not refused";
    } catch (const Zip::Error& error) {
      EXPECT_NE(std::string(error.what()).find(entry), std::string::npos) << error.what();
    }
    // Nothing anywhere: not even the good entry before the bad one.
    EXPECT_FALSE(fs::exists(target + "/good.txt"));
    EXPECT_EQ(ReadTree(dir.Path() + "outside"), Tree{});
  }

  void SetUp() override { dir.Folder("outside"); }
};

TEST_F(ZipSafetyTest, RefusesNamesThatClimbOutOrAreAbsolute) {
  const std::string absolute = dir.Path() + "outside/evil.txt";
  for (const std::string& name : {std::string("../../outside/evil.txt"), std::string("sub/../../../outside/evil.txt"),
                                 std::string("..\\..\\outside\\evil.txt"), absolute, std::string("C:/evil.txt")}) {
    SCOPED_TRACE(name);
    ExpectRefused(Craft({name}), name);
  }
}

TEST_F(ZipSafetyTest, RefusesAnEntryThatLeadsThroughALinkInTheTarget) {
  if (!CanMakeLinks()) GTEST_SKIP() << "this system makes no symbolic links";
  const std::string target = dir.Folder("target/inner");
  fs::create_directory_symlink(dir.Path() + "outside", target + "link");
  const std::string archive = Craft({"link/evil.txt"});
  try {
    Zip::Decompress(archive, target);
    ADD_FAILURE() << "not refused";
  } catch (const Zip::UnsafeEntryError& error) {
    EXPECT_NE(std::string(error.what()).find("link/evil.txt"), std::string::npos) << error.what();
  }
  EXPECT_FALSE(fs::exists(target + "good.txt"));
  EXPECT_EQ(ReadTree(dir.Path() + "outside"), Tree{});
}

// A link where a file is extracted is replaced by the file; what it pointed to stays as it was.
TEST_F(ZipSafetyTest, AFileExtractedOverALinkReplacesTheLink) {
  if (!CanMakeLinks()) GTEST_SKIP() << "this system makes no symbolic links";
  const std::string victim = dir.Write("outside/victim.txt", "untouched");
  const std::string target = dir.Folder("target/inner");
  fs::create_symlink(victim, target + "good.txt");
  Zip::Decompress(Craft({}), target);
  EXPECT_FALSE(fs::is_symlink(target + "good.txt"));
  EXPECT_EQ(Halvex::Testing::ReadFile(target + "good.txt"), "good");
  EXPECT_EQ(Halvex::Testing::ReadFile(victim), "untouched");
}

// A link stored in the archive becomes a plain file holding the link's text, so a later
// entry cannot go through it.
TEST_F(ZipSafetyTest, AStoredLinkIsNeverCreated) {
  const std::string archive = Craft({"ln", "ln/evil.txt"}, "ln");
  const std::string target = dir.Path() + "target/inner";
  EXPECT_THROW(Zip::Decompress(archive, target), Zip::Error);
  EXPECT_FALSE(fs::is_symlink(target + "/ln"));
  EXPECT_EQ(ReadTree(dir.Path() + "outside"), Tree{});

  const std::string linkOnly = Craft({"ln"}, "ln");
  Zip::Decompress(linkOnly, dir.Path() + "second");
  EXPECT_FALSE(fs::is_symlink(dir.Path() + "second/ln"));
  EXPECT_EQ(Halvex::Testing::ReadFile(dir.Path() + "second/ln"), "../outside");
}

}  // namespace
}  // namespace Halvex::Application::ZipTesting
