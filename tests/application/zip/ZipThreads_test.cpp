// The compression that runs on several threads: many small files deflated side by side, a
// large file deflated in chunks side by side, and a zlib stream of several chunks. Run under
// ThreadSanitizer too.

#include <gtest/gtest.h>

#include "application/zip/ZipFixture.h"
#include "halvex/application/files/Zip.h"

namespace Halvex::Application::ZipTesting {
namespace {

TEST_F(ZipTest, ParallelDeflateGivesTheSameFilesBack) {
  Tree tree;
  for (int i = 0; i < 40; ++i)
    tree["f" + std::to_string(i) + ".bin"] = NoiseBytes(static_cast<size_t>(i) * 997, static_cast<unsigned>(i)) +
                                             std::string(static_cast<size_t>(i) * 1500, 'r');
  tree["large.bin"] = NoiseBytes((9 << 20) / 2, 99) + std::string((9 << 20) / 2, 'z');
  const std::string source = MakeSource(tree);
  for (const char* password : {"", "pw"}) {
    SCOPED_TRACE(password);
    const std::string archive = dir.Path() + std::string("out") + password + ".zip";
    Zip::Compress(source, archive, password, "Saving");
    const std::string target = dir.Path() + "target" + std::string(password);
    Zip::Decompress(archive, target, password, "");
    EXPECT_EQ(ReadTree(target), tree);
  }
}

TEST_F(ZipTest, ParallelZlibGivesTheSameBytesBack) {
  const std::string data = NoiseBytes(3 << 20, 7) + std::string(2 << 20, 'k');
  std::string text;
  ASSERT_TRUE(Zip::CompressZlib(dir.Write("data", data), text));
  const std::vector<uint8_t> bytes = Zip::DecompressZlib(text);
  EXPECT_TRUE(std::string(bytes.begin(), bytes.end()) == data);
}

}  // namespace
}  // namespace Halvex::Application::ZipTesting
