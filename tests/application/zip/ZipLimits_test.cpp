// What an archive operation does at the edges of the file system: every failure is a
// Zip::Error naming what failed, an archive that declares more than the disk holds is refused
// before anything is written, an entry that grows past its declared size is stopped, and a
// link whose target is missing does not fail a whole archive.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "application/zip/ArchiveRecords.h"
#include "application/zip/ZipFixture.h"
#include "halvex/application/files/Zip.h"
#include "halvex/os/DiskSpace.h"

namespace Halvex::Application::ZipTesting {
namespace {

namespace fs = std::filesystem;
using Halvex::Testing::ReadFile;

void Put(std::string& bytes, size_t at, uint64_t value, int width) {
  for (int i = 0; i < width; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
uint16_t Get16(const std::string& bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

// The archive's only central directory header (its signature cannot occur in the text data).
size_t CentralHeader(const std::string& bytes) {
  const size_t at = bytes.find(std::string("PK\x01\x02", 4));
  EXPECT_NE(at, std::string::npos);
  return at;
}

void Rewrite(const std::string& path, const std::function<void(std::string&)>& change) {
  std::string bytes = ReadFile(path);
  change(bytes);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class ZipLimitsTest : public ZipTest {
 protected:
  // Links need a system that makes them (Wine makes none).
  bool CanMakeLinks() {
    std::error_code error;
    fs::create_symlink(dir.Write("probe-target", ""), dir.Path() + "probe-link", error);
    return !error;
  }
};

// Each of these failed with std::system_error from the file system before.
TEST_F(ZipLimitsTest, FileSystemFailuresAreZipErrorsNamingWhatFailed) {
  const std::string longName(300, 'n');
  const std::string source = MakeSource({{"a.txt", "a"}});
  const std::string crafted = dir.Path() + "crafted.zip";
  CraftArchive(crafted, {longName + ".txt"}, "");
  struct Case {
    const char* label;
    std::function<void()> run;
    std::string named;
  };
  const Case cases[] = {
      {"an entry name longer than a file name may be", [&] { Zip::Decompress(crafted, dir.Path() + "out"); },
       longName},
      {"an archive name longer than a file name may be",
       [&] { Zip::Compress(source, dir.Path() + longName + ".zip", "", ""); }, longName},
      {"an archive in a missing folder", [&] { Zip::Compress(source, dir.Path() + "missing/a.zip", "", ""); },
       "missing"},
      {"a file archived into a missing folder",
       [&] { Zip::CompressFile(source + "a.txt", dir.Path() + "missing/b.zip", "", "", 0, 100, false); }, "missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    try {
      c.run();
      ADD_FAILURE() << "no error";
    } catch (const Zip::Error& error) {
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    } catch (const std::exception& error) {
      ADD_FAILURE() << "not a Zip::Error: " << error.what();
    }
    EXPECT_EQ(LeftoverTemporaries(dir.Path()), 0);
  }
}

// The declared size is raised to far more than any disk holds: refused before the target
// folder is even made.
TEST_F(ZipLimitsTest, AnArchiveDeclaringMoreThanTheDiskHoldsIsRefusedBeforeAnythingIsWritten) {
  const std::string archive = dir.Path() + "bomb.zip";
  Zip::Compress(MakeSource({{"big.txt", std::string(1000, 'a')}}), archive, "", "", 0, 100, false, true);
  Rewrite(archive, [](std::string& bytes) {
    const size_t header = CentralHeader(bytes);
    const size_t extra = header + 46 + Get16(bytes, header + 28);
    ASSERT_EQ(Get16(bytes, extra), 0x0001);  // Zip64: the size comes first
    Put(bytes, extra + 4, uint64_t{1} << 60, 8);
  });
  const std::string target = dir.Path() + "target";
  try {
    Zip::Decompress(archive, target);
    ADD_FAILURE() << "not refused";
  } catch (const Zip::Error& error) {
    EXPECT_NE(std::string(error.what()).find("free"), std::string::npos) << error.what();
  }
  EXPECT_FALSE(fs::exists(target));
  EXPECT_FALSE(Zip::DecompressFile(archive, target, "", "", 0, 100));
  EXPECT_FALSE(fs::exists(target));
}

// The room is asked of the nearest folder that exists, also for a relative path.
TEST_F(ZipLimitsTest, FreeSpaceIsReadForFoldersThatDoNotExistYet) {
  EXPECT_GT(OS::FreeDiskSpace(dir.Path()), 0u);
  EXPECT_GT(OS::FreeDiskSpace(dir.Path() + "not/yet/made"), 0u);
  EXPECT_GT(OS::FreeDiskSpace("not-made-here"), 0u);
  EXPECT_FALSE(fs::exists(dir.Path() + "not"));
}

// Declared as 100 bytes, the entry inflates to 10,000: stopped, and no file is left.
TEST_F(ZipLimitsTest, AnEntryThatGrowsPastItsDeclaredSizeIsStoppedAndLeavesNoFile) {
  const std::string archive = dir.Path() + "grows.zip";
  Zip::Compress(MakeSource({{"grows.txt", std::string(10000, 'a')}}), archive, "", "");
  Rewrite(archive, [](std::string& bytes) {
    Put(bytes, 22, 100, 4);                       // local header
    Put(bytes, CentralHeader(bytes) + 24, 100, 4);  // central directory
  });
  const std::string target = dir.Path() + "target";
  try {
    Zip::Decompress(archive, target);
    ADD_FAILURE() << "not stopped";
  } catch (const Zip::Error& error) {
    EXPECT_NE(std::string(error.what()).find("grows.txt"), std::string::npos) << error.what();
  }
  EXPECT_FALSE(fs::exists(target + "/grows.txt"));
  EXPECT_EQ(LeftoverTemporaries(dir.Path()), 0);
}

// The tree copy keeps such links; an archive has no data to store for them and leaves them
// out, while a link to a file is archived as that file.
TEST_F(ZipLimitsTest, LinksWhoseTargetIsMissingAreLeftOutOfAnArchive) {
  if (!CanMakeLinks()) GTEST_SKIP() << "this system makes no symbolic links";
  const std::string source = MakeSource({{"a.txt", "a"}, {"sub/b.txt", "b"}});
  fs::create_symlink(source + "gone.txt", source + "dangling");
  fs::create_symlink(source + "sub/loop", source + "sub/loop");
  fs::create_symlink(source + "a.txt", source + "sub/to-a");
  const std::string archive = dir.Path() + "links.zip";
  Zip::Compress(source, archive, "", "");
  Zip::Decompress(archive, dir.Path() + "out");
  EXPECT_EQ(ReadTree(dir.Path() + "out"), (Tree{{"a.txt", "a"}, {"sub/", ""}, {"sub/b.txt", "b"}, {"sub/to-a", "a"}}));
}

}  // namespace
}  // namespace Halvex::Application::ZipTesting
