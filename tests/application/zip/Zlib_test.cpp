// Whole files as zlib-compressed Base64 text and back.

#include <gtest/gtest.h>

#include "application/zip/ZipFixture.h"
#include "halvex/application/files/Zip.h"

namespace Halvex::Application::ZipTesting {
namespace {

using Halvex::Testing::ReadFile;

std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST_F(ZipTest, ZlibOfAnEmptyFileIsTheEmptyStream) {
  std::string text = "unchanged";
  ASSERT_TRUE(Zip::CompressZlib(dir.Write("empty", ""), text));
  EXPECT_EQ(text, "eJwDAAAAAAE=");  // 78 9C 03 00 00 00 00 01
  EXPECT_TRUE(Zip::DecompressZlib(text).empty());
}

// Above 1 MiB the stream is deflated in chunks. (Python's zlib reads what is written here and
// writes what is read here in ZipInterop_test.cpp.)
TEST_F(ZipTest, ZlibRoundTrips) {
  for (const size_t size : {size_t{1000}, size_t{3 << 20} + 77}) {
    SCOPED_TRACE(size);
    const std::string data = NoiseBytes(size / 2, 4) + std::string(size - size / 2, 'q');
    std::string text;
    ASSERT_TRUE(Zip::CompressZlib(dir.Write("data" + std::to_string(size), data), text));
    EXPECT_EQ(Text(Zip::DecompressZlib(text)), data);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
  }
}

TEST_F(ZipTest, DamagedZlibDataGivesWhatCameBeforeTheDamage) {
  const std::string data = NoiseBytes(200000, 5);
  std::string text;
  ASSERT_TRUE(Zip::CompressZlib(dir.Write("data", data), text));

  // Cut in half (at a Base64 group border): a prefix, without an error.
  const std::string cut = Text(Zip::DecompressZlib(text.substr(0, text.size() / 8 * 4)));
  EXPECT_GT(cut.size(), 0u);
  EXPECT_LT(cut.size(), data.size());
  EXPECT_EQ(cut, data.substr(0, cut.size()));

  // A bad header: nothing.
  EXPECT_TRUE(Zip::DecompressZlib("AAAA" + text.substr(4)).empty());
}

TEST_F(ZipTest, ZlibOfAWrongChecksumKeepsTheData) {
  // zlib.compress(b"hello"), then with the last Adler-32 byte changed.
  EXPECT_EQ(Text(Zip::DecompressZlib("eJzLSM3JyQcABiwCFQ==")), "hello");
  EXPECT_EQ(Text(Zip::DecompressZlib("eJzLSM3JyQcABiwCFg==")), "hello");
}

TEST_F(ZipTest, InvalidBase64IsTheOneError) {
  for (const std::string text : {"abc", "ab!d", "a===", "=abc", "ab=c", "eJwDAAAAAAE=x", "eJwDAAAAAAE"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(Zip::DecompressZlib(text), Zip::InvalidBase64Error);
    EXPECT_THROW(Zip::DecompressZlib(text, dir.Path() + "out"), Zip::InvalidBase64Error);
  }
  // Line breaks, as some writers put them, are skipped.
  EXPECT_TRUE(Zip::DecompressZlib("eJwD\r\nAAAA\nAAE=").empty());
}

TEST_F(ZipTest, ZlibFileErrorsAnswerFalse) {
  std::string text = "unchanged";
  EXPECT_FALSE(Zip::CompressZlib(dir.Path() + "missing", text));
  EXPECT_EQ(text, "unchanged");

  EXPECT_TRUE(Zip::DecompressZlib("eJzLSM3JyQcABiwCFQ==", dir.Path() + "out.txt"));
  EXPECT_EQ(ReadFile(dir.Path() + "out.txt"), "hello");
  EXPECT_FALSE(Zip::DecompressZlib("eJzLSM3JyQcABiwCFQ==", dir.Path() + "no/such/folder/out.txt"));
}

}  // namespace
}  // namespace Halvex::Application::ZipTesting
