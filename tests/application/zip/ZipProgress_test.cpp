// What the archive operations tell the progress bar: the start with the operation's
// section, a value before each entry and after each block, and the end.

#include <gtest/gtest.h>

#include "application/files/zip/ZipProgress.h"
#include "application/zip/ZipFixture.h"
#include "halvex/application/files/Zip.h"

namespace Halvex::Application::ZipTesting {
namespace {

struct Recorded {
  std::vector<std::string> starts;
  std::vector<int> values;
  int ends = 0;
};

class ZipProgressTest : public ZipTest {
 protected:
  void SetUp() override {
    Detail::SetZipProgressBarForTesting(
        {[this](bool cancel, const std::string& message, int start, int end, int minimum, int maximum, int step,
                int pitch) {
           bar.starts.push_back((cancel ? "cancel " : "") + message + " " + std::to_string(start) + "-" +
                                std::to_string(end) + " " + std::to_string(minimum) + "-" + std::to_string(maximum) +
                                " " + std::to_string(step) + " " + std::to_string(pitch));
         },
         [this](int value) { bar.values.push_back(value); }, [this] { ++bar.ends; }});
  }
  Recorded bar;
};

TEST_F(ZipProgressTest, SavingMovesInEqualSharesPerEntryFilledByBlocks) {
  const std::string source = MakeSource({{"1.txt", "one"}, {"2.txt", "two"}, {"3.txt", "three"}});
  Zip::Compress(source, dir.Path() + "a.zip", "", "Saving", 10, 90);
  EXPECT_EQ(bar.starts, std::vector<std::string>{"Saving 10-90 0-100 1 1"});
  // Before each entry, then after its one block.
  EXPECT_EQ(bar.values, (std::vector<int>{0, 33, 33, 66, 66, 100}));
  EXPECT_EQ(bar.ends, 1);
  EXPECT_EQ(Detail::ZipProgressEntriesTotal(), 3);
  EXPECT_EQ(Detail::ZipProgressEntriesCurrent(), 2);
}

// 2.5 MiB in blocks of 1 MiB: 40 % and 80 % and all of the first half; a folder has no
// blocks.
TEST_F(ZipProgressTest, BlocksFillTheEntrysShareInProportionToItsBytes) {
  const std::string source = MakeSource({{"big.bin", std::string((5 << 20) / 2, 'b')}, {"z/", ""}});
  Zip::Compress(source, dir.Path() + "a.zip", "", "Saving");
  EXPECT_EQ(bar.values, (std::vector<int>{0, 20, 40, 50, 50}));

  bar = {};
  Zip::Decompress(dir.Path() + "a.zip", dir.Path() + "out", "", "Extracting", 0, 50);
  EXPECT_EQ(bar.starts, std::vector<std::string>{"Extracting 0-50 0-100 1 1"});
  EXPECT_EQ(bar.values, (std::vector<int>{0, 20, 40, 50, 50}));
  EXPECT_EQ(bar.ends, 1);
}

TEST_F(ZipProgressTest, ExtractionReportsEveryEntry) {
  const std::string source = MakeSource({{"1.txt", "one"}, {"2.txt", ""}, {"3.txt", "three"}});
  Zip::Compress(source, dir.Path() + "a.zip", "", "");
  Zip::Decompress(dir.Path() + "a.zip", dir.Path() + "out", "", "Extracting");
  // The empty file writes no block.
  EXPECT_EQ(bar.values, (std::vector<int>{0, 33, 33, 66, 100}));
}

TEST_F(ZipProgressTest, NoMessageNoBar) {
  const std::string source = MakeSource({{"1.txt", "one"}});
  Zip::Compress(source, dir.Path() + "a.zip", "", "");
  Zip::CompressFile(source + "1.txt", dir.Path() + "b.zip", "", "", 0, 100, false);
  Zip::Decompress(dir.Path() + "a.zip", dir.Path() + "out", "", "");
  EXPECT_TRUE(Zip::DecompressFile(dir.Path() + "b.zip", dir.Path() + "out2", "", "", 0, 100));
  EXPECT_TRUE(bar.starts.empty());
  EXPECT_TRUE(bar.values.empty());
  EXPECT_EQ(bar.ends, 0);
}

TEST_F(ZipProgressTest, DisableCallEndLeavesTheBarRunningAndAFailureStillEndsIt) {
  const std::string source = MakeSource({{"1.txt", "one"}});
  Zip::Compress(source, dir.Path() + "a.zip", "", "Saving", 0, 100, true);
  Zip::CompressFile(source + "1.txt", dir.Path() + "b.zip", "", "Saving", 0, 100, true);
  EXPECT_EQ(bar.starts.size(), 2u);
  EXPECT_EQ(bar.ends, 0);

  EXPECT_THROW(Zip::Compress(dir.Path() + "missing", dir.Path() + "c.zip", "", "Saving"), Zip::Error);
  EXPECT_EQ(bar.starts.size(), 3u);
  EXPECT_EQ(bar.ends, 1);
}

}  // namespace
}  // namespace Halvex::Application::ZipTesting
