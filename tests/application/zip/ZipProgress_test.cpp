// What the archive operations tell the host's progress bar: the start with the operation's
// section, a value before each entry and after each block, and the end. The host is a main
// window that logs every status bar call.

#include <gtest/gtest.h>

#include "application/core/HostWindow.h"
#include "application/files/zip/ZipProgress.h"
#include "application/zip/ZipFixture.h"
#include "fakes/FakeMainForm.h"
#include "halvex/application/files/Zip.h"
#include "halvex/tools/host/FormManager.h"

namespace Halvex::Application::ZipTesting {
namespace {

// Each test runs Zip operations against a recording window and then compares parts of its log with
// exact values. SetUp installs the window before the test body, Calls picks log lines by their
// prefix, and Starts, Ends and Values build on it. The expected values share 0 to 100 equally
// among the archive's entries and fill a share as blocks are done. The log grows through a test,
// so counts are running totals unless the log is cleared in between.
class ZipProgressTest : public ZipTest {
 protected:
  // The operations take no window as an argument, so this has to run before the first of them.
  void SetUp() override { Detail::SetHostWindow(host, std::make_shared<Tools::FormManager>()); }

  std::vector<std::string> Starts() const { return Calls("StatusBar.StartProgress("); }
  std::vector<std::string> Ends() const { return Calls("StatusBar.EndProgress("); }
  // The values given to SetProgressValue, in order.
  std::vector<int> Values() const {
    std::vector<int> values;
    // The opening bracket is part of the prefix: it keeps SetProgressValueForParallel lines out
    // and puts stoi right at the number. stoi stops at the closing bracket, so "33) -> false"
    // gives 33.
    const std::string prefix = "StatusBar.SetProgressValue(";
    for (const std::string& call : Calls(prefix)) values.push_back(std::stoi(call.substr(prefix.size())));
    return values;
  }
  std::vector<std::string> Calls(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& call : host->calls)
      if (call.rfind(prefix, 0) == 0) found.push_back(call);
    return found;
  }

  std::shared_ptr<Fakes::FakeMainForm> host = std::make_shared<Fakes::FakeMainForm>();
};

TEST_F(ZipProgressTest, SavingMovesInEqualSharesPerEntryFilledByBlocks) {
  const std::string source = MakeSource({{"1.txt", "one"}, {"2.txt", "two"}, {"3.txt", "three"}});
  // The section 10 to 90 shows up in the start call alone; the values still run from 0 to 100.
  Zip::Compress(source, dir.Path() + "a.zip", "", "Saving", 10, 90);
  EXPECT_EQ(Starts(), std::vector<std::string>{"StatusBar.StartProgress(false, \"Saving\", 10, 90, 0, 100, 1)"});
  // Before each entry, then after its one block.
  EXPECT_EQ(Values(), (std::vector<int>{0, 33, 33, 66, 66, 100}));
  EXPECT_EQ(Ends(), std::vector<std::string>{"StatusBar.EndProgress(false)"});
  EXPECT_EQ(host->calls.back(), "StatusBar.EndProgress(false)");
  EXPECT_EQ(Detail::ZipProgressEntriesTotal(), 3);
  // The index of the last entry, counted from zero: 2 when there are 3.
  EXPECT_EQ(Detail::ZipProgressEntriesCurrent(), 2);
}

// 2.5 MiB in blocks of 1 MiB: 40 % and 80 % and all of the first half; a folder has no
// blocks.
TEST_F(ZipProgressTest, BlocksFillTheEntrysShareInProportionToItsBytes) {
  const std::string source = MakeSource({{"big.bin", std::string((5 << 20) / 2, 'b')}, {"z/", ""}});
  Zip::Compress(source, dir.Path() + "a.zip", "", "Saving");
  // big.bin owns 0 to 50. After 1 of 2.5 MiB that is 40 % of 50, so 20, then 40, then 50; the
  // second 50 is the value before the folder.
  EXPECT_EQ(Values(), (std::vector<int>{0, 20, 40, 50, 50}));

  // Without this, Starts, Values and Ends would still include the saving.
  host->calls.clear();
  Zip::Decompress(dir.Path() + "a.zip", dir.Path() + "out", "", "Extracting", 0, 50);
  EXPECT_EQ(Starts(), std::vector<std::string>{"StatusBar.StartProgress(false, \"Extracting\", 0, 50, 0, 100, 1)"});
  EXPECT_EQ(Values(), (std::vector<int>{0, 20, 40, 50, 50}));
  EXPECT_EQ(Ends().size(), 1u);
}

TEST_F(ZipProgressTest, ExtractionReportsEveryEntry) {
  const std::string source = MakeSource({{"1.txt", "one"}, {"2.txt", ""}, {"3.txt", "three"}});
  Zip::Compress(source, dir.Path() + "a.zip", "", "");
  Zip::Decompress(dir.Path() + "a.zip", dir.Path() + "out", "", "Extracting");
  // The empty file writes no block.
  EXPECT_EQ(Values(), (std::vector<int>{0, 33, 33, 66, 100}));
}

TEST_F(ZipProgressTest, NoMessageNoBar) {
  const std::string source = MakeSource({{"1.txt", "one"}});
  Zip::Compress(source, dir.Path() + "a.zip", "", "");
  Zip::CompressFile(source + "1.txt", dir.Path() + "b.zip", "", "", 0, 100, false);
  Zip::Decompress(dir.Path() + "a.zip", dir.Path() + "out", "", "");
  EXPECT_TRUE(Zip::DecompressFile(dir.Path() + "b.zip", dir.Path() + "out2", "", "", 0, 100));
  // Compares the whole log, so a call to any logging part of the window fails here, not just one
  // to the status bar.
  EXPECT_EQ(host->calls, std::vector<std::string>{});
}

TEST_F(ZipProgressTest, DisableCallEndLeavesTheBarRunningAndAFailureStillEndsIt) {
  const std::string source = MakeSource({{"1.txt", "one"}});
  Zip::Compress(source, dir.Path() + "a.zip", "", "Saving", 0, 100, true);
  Zip::CompressFile(source + "1.txt", dir.Path() + "b.zip", "", "Saving", 0, 100, true);
  EXPECT_EQ(Starts().size(), 2u);
  EXPECT_EQ(Ends().size(), 0u);

  EXPECT_THROW(Zip::Compress(dir.Path() + "missing", dir.Path() + "c.zip", "", "Saving"), Zip::Error);
  // Both counts cover the whole test: the third start and the one end come from the call that
  // threw.
  EXPECT_EQ(Starts().size(), 3u);
  EXPECT_EQ(Ends().size(), 1u);
}

TEST_F(ZipProgressTest, DecompressFileReportsItsOneEntry) {
  const std::string source = MakeSource({{"1.txt", "one"}, {"2.txt", "two"}});
  Zip::Compress(source, dir.Path() + "a.zip", "", "");
  EXPECT_TRUE(Zip::DecompressFile(dir.Path() + "a.zip", dir.Path() + "out", "", "One", 0, 100));
  // A share is 100 / 2 because the archive has two entries, though one is extracted, so the values
  // stop at 50.
  EXPECT_EQ(Values(), (std::vector<int>{0, 50}));
  EXPECT_EQ(Ends().size(), 1u);
}

}  // namespace
}  // namespace Halvex::Application::ZipTesting
