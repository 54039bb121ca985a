// Reading a small file whole: where its bytes end up (the caller's scratch buffer or the
// overflow), the length limit, and the files that read as nothing.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "halvex/os/WholeFileRead.h"
#include "support/TempDir.h"

namespace {

using Halvex::Testing::TempDir;
namespace OS = Halvex::OS;

constexpr size_t kScratch = 64;

std::string Content(size_t size) {
  std::string text(size, '\0');
  for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>((i * 131 + 7) & 0xFF);  // zero bytes included
  return text;
}

struct ReadCase {
  size_t size;
  size_t limit;
  bool read;          // whether the bytes come back at all
  bool inScratch;     // and then, whether in the scratch buffer
  friend std::ostream& operator<<(std::ostream& out, const ReadCase& c) {
    return out << c.size << " bytes, limit " << c.limit;
  }
};

class WholeFileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(WholeFileRead, GivesTheBytesWithinTheLimit) {
  const ReadCase c = GetParam();
  TempDir temp;
  const std::string content = Content(c.size);
  const std::string path = temp.Write("file", content);
  std::array<uint8_t, kScratch> scratch{};
  std::vector<uint8_t> overflow;
  const auto bytes = OS::ReadWholeFile(path, c.limit, scratch, overflow);
  ASSERT_EQ(bytes.has_value(), c.read);
  if (!c.read) return;
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), content);
  EXPECT_EQ(bytes->data() == scratch.data(), c.inScratch);
}

// Around the scratch size (a file that fills it exactly needs one more read to see its end)
// and around the limit, below, at and above it.
INSTANTIATE_TEST_SUITE_P(Table, WholeFileRead,
                         ::testing::Values(ReadCase{0, 100, true, true}, ReadCase{1, 100, true, true},
                                           ReadCase{kScratch - 1, 1000, true, true},
                                           ReadCase{kScratch, 1000, true, false},
                                           ReadCase{kScratch + 1, 1000, true, false},
                                           ReadCase{10 * kScratch + 3, 1000, true, false},
                                           ReadCase{100000, 100000, true, false},
                                           ReadCase{100001, 100000, false, false},
                                           ReadCase{kScratch - 1, kScratch - 1, true, true},
                                           ReadCase{kScratch - 1, kScratch - 2, false, false},
                                           ReadCase{1, 0, false, false}, ReadCase{0, 0, true, true}));

TEST(WholeFileReadFailures, MissingFilesAndFoldersReadAsNothing) {
  TempDir temp;
  std::array<uint8_t, kScratch> scratch{};
  std::vector<uint8_t> overflow;
  EXPECT_FALSE(OS::ReadWholeFile(temp.File("missing"), 100, scratch, overflow).has_value());
  EXPECT_FALSE(OS::ReadWholeFile(temp.Folder("folder"), 100, scratch, overflow).has_value());
  EXPECT_FALSE(OS::ReadWholeFile(temp.File("no/such/folder/file"), 100, scratch, overflow).has_value());
  // A name in UTF-8 reads as any other.
  const std::string named = temp.Write("\xC3\x84rger \xE5\x9B\xB3", "abc");
  const auto bytes = OS::ReadWholeFile(named, 100, scratch, overflow);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "abc");
}

TEST(WholeFileReadFailures, WorksWithoutScratch) {
  TempDir temp;
  const std::string path = temp.Write("file", Content(5000));
  std::vector<uint8_t> overflow;
  const auto bytes = OS::ReadWholeFile(path, 5000, {}, overflow);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), Content(5000));
}

}  // namespace
