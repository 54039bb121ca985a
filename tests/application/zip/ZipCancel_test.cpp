// Archive operations stopped through their std::stop_token: Zip::CancelledError, no partial
// archive or extracted file, the old archive whole. The stop is requested by the host's
// progress bar at a chosen progress value, so it lands at a known point of the work.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "application/core/HostWindow.h"
#include "application/zip/StopAtProgress.h"
#include "application/zip/ZipFixture.h"
#include "halvex/application/files/Zip.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/tools/host/FormManager.h"

namespace Halvex::Application::ZipTesting {
namespace {

namespace fs = std::filesystem;
using Halvex::Testing::ReadFile;

// Past the size that is deflated and extracted in blocks, with progress after each block.
const std::string LargeFile = NoiseBytes((size_t{6} << 20) + 1000, 9);

class ZipCancelTest : public ZipTest {
 protected:
  void SetUp() override { Detail::SetHostWindow(host, std::make_shared<Tools::FormManager>()); }

  std::stop_token Stop() { return host->stop.get_token(); }
  // Every file below `folder` holds what the source tree has under its name.
  void ExpectOnlyCompleteFiles(const std::string& folder, const Tree& source) {
    for (const auto& [name, contents] : ReadTree(folder)) {
      ASSERT_TRUE(source.count(name)) << name;
      EXPECT_EQ(contents, source.at(name)) << name;
    }
  }

  std::shared_ptr<StopAtProgress> host = std::make_shared<StopAtProgress>();
};

Tree Mixed() {
  Tree tree{{"large.bin", LargeFile}};
  for (int i = 0; i < 6; ++i) tree["f" + std::to_string(i) + ".txt"] = "file " + std::to_string(i);
  tree["sub/"] = "";
  tree["sub/g.txt"] = "g";
  return tree;
}

TEST_F(ZipCancelTest, AStopBeforeTheStartWritesNothing) {
  const std::string source = MakeSource(Mixed());
  const std::string archive = dir.Path() + "a.zip";
  Zip::Compress(source, archive, "", "");
  const std::string old = dir.Write("old.zip", "old archive");
  host->stop.request_stop();
  const std::string target = dir.Path() + "target";
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"Compress", [&] { Zip::Compress(source, old, "", "", 0, 100, false, false, Stop()); }},
      {"CompressFile", [&] { Zip::CompressFile(source + "f1.txt", old, "", "", 0, 100, false, Stop()); }},
      {"Decompress", [&] { Zip::Decompress(archive, target, "", "", 0, 100, Stop()); }},
      {"DecompressFile", [&] { Zip::DecompressFile(archive, target, "", "", 0, 100, Stop()); }},
  };
  for (const auto& [label, run] : cases) {
    SCOPED_TRACE(label);
    EXPECT_THROW(run(), Zip::CancelledError);
    EXPECT_EQ(ReadFile(old), "old archive");
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(LeftoverTemporaries(dir.Path()), 0);
  }
}

// Progress values of Compress: before each entry and after each block; large.bin comes
// first (files before folders, by name) with a block per MiB.
TEST_F(ZipCancelTest, AStopWhileCompressingLeavesTheOldArchiveWhole) {
  const std::string source = MakeSource(Mixed());
  const std::string archive = dir.Write("a.zip", "old archive");
  for (const int value : {2, 4, 12, 15}) {
    SCOPED_TRACE(value);
    host = std::make_shared<StopAtProgress>();
    SetUp();
    host->stopAtValue = value;
    EXPECT_THROW(Zip::Compress(source, archive, "", "Saving", 0, 100, false, false, Stop()), Zip::CancelledError);
    EXPECT_EQ(ReadFile(archive), "old archive");
    EXPECT_EQ(LeftoverTemporaries(dir.Path()), 0);
  }
}

TEST_F(ZipCancelTest, AStopWhileExtractingLeavesOnlyCompleteFiles) {
  const Tree tree = Mixed();
  const std::string archive = dir.Path() + "a.zip";
  Zip::Compress(MakeSource(tree), archive, "", "");
  // In the large file's blocks, and among the small files after it.
  for (const int value : {3, 12, 15}) {
    SCOPED_TRACE(value);
    host = std::make_shared<StopAtProgress>();
    SetUp();
    host->stopAtValue = value;
    const std::string target = dir.Path() + "target" + std::to_string(value);
    EXPECT_THROW(Zip::Decompress(archive, target, "", "Extracting", 0, 100, Stop()), Zip::CancelledError);
    ExpectOnlyCompleteFiles(target, tree);
    EXPECT_LT(ReadTree(target).size(), tree.size());
    EXPECT_EQ(LeftoverTemporaries(dir.Path()), 0);
  }
}

// The overload without a stop answers empty for failures; a stop is told apart.
TEST_F(ZipCancelTest, DecompressFileRaisesOnlyForAStop) {
  const std::string archive = dir.Path() + "a.zip";
  Zip::CompressFile(dir.Write("big.bin", LargeFile), archive, "", "", 0, 100, false);
  host->stopAtValue = 3;
  const std::string target = dir.Path() + "target";
  EXPECT_THROW(Zip::DecompressFile(archive, target, "", "Extracting", 0, 100, Stop()), Zip::CancelledError);
  EXPECT_FALSE(fs::exists(target + "/big.bin"));
  EXPECT_EQ(LeftoverTemporaries(dir.Path()), 0);
  EXPECT_EQ(Zip::DecompressFile(archive, target, "", "", 0, 100, std::stop_token()), target + std::string(OS::PathSeparatorText) + "big.bin");
  EXPECT_EQ(ReadFile(target + "/big.bin"), LargeFile);
}

}  // namespace
}  // namespace Halvex::Application::ZipTesting
