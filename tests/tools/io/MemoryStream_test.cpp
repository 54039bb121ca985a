/*
 * Checks a growable byte buffer with one position shared by reads and writes. Both start at the
 * position and move it on by the bytes handled. The position may lie past the end: reads there
 * give nothing, and the buffer grows only when something is written.
 */
#include "halvex/tools/io/MemoryStream.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Halvex::Tools::MemoryStream;

std::string Text(const MemoryStream& stream) { return std::string(stream.View()); }

TEST(MemoryStreamTest, WriteOverwritesAndExtendsAtThePosition) {
  MemoryStream stream;
  stream.Write("hello world");
  EXPECT_EQ(stream.Position(), 11);
  stream.SetPosition(6);
  // Ten bytes written at 6 replace the five of "world" and add five more, so length and position
  // both become 6 + 10 = 16.
  stream.Write("there, you");
  EXPECT_EQ(Text(stream), "hello there, you");
  EXPECT_EQ(stream.Length(), 16);
  EXPECT_EQ(stream.Position(), 16);
}

TEST(MemoryStreamTest, WritingBeyondTheEndFillsTheGapWithZeros) {
  MemoryStream stream("ab");
  stream.SetPosition(5);
  // Moving the position does not lengthen the stream. The write then fills 2 to 4 with zeros and
  // puts 'z' at 5.
  EXPECT_EQ(stream.Length(), 2);
  stream.WriteByte('z');
  EXPECT_EQ(stream.ToArray(), (std::vector<uint8_t>{'a', 'b', 0, 0, 0, 'z'}));
}

TEST(MemoryStreamTest, ReadReturnsWhatIsLeftAndMovesOn) {
  MemoryStream stream("abcdef");
  std::vector<uint8_t> buffer(4);
  EXPECT_EQ(stream.Read(buffer), 4u);
  EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "abcd");
  // A short read fills only the first two places, so callers must go by the returned count.
  EXPECT_EQ(stream.Read(buffer), 2u);
  EXPECT_EQ(buffer[0], 'e');
  EXPECT_EQ(buffer[1], 'f');
  EXPECT_EQ(stream.Read(buffer), 0u);
  // The result is wider than a byte, so -1 cannot be confused with 0xFF.
  EXPECT_EQ(stream.ReadByte(), -1);
  stream.SetPosition(100);
  EXPECT_EQ(stream.Read(buffer), 0u);
  stream.SetPosition(0);
  EXPECT_EQ(stream.ReadByte(), 'a');
}

TEST(MemoryStreamTest, SetLengthTruncatesExtendsAndClampsThePosition) {
  // The position becomes the smaller of itself and the new length: 6 drops to 3 when cut to 3, but
  // 2 stays. Growing to 8 adds two zero bytes.
  const struct {
    int64_t length;
    int64_t positionBefore;
    int64_t positionAfter;
    std::string contents;
  } cases[] = {{3, 6, 3, "abc"}, {3, 2, 2, "abc"}, {8, 6, 6, std::string("abcdef\0\0", 8)}, {0, 4, 0, ""}};
  for (const auto& c : cases) {
    MemoryStream stream("abcdef");
    stream.SetPosition(c.positionBefore);
    stream.SetLength(c.length);
    EXPECT_EQ(Text(stream), c.contents) << c.length;
    EXPECT_EQ(stream.Position(), c.positionAfter) << c.length;
  }
}

TEST(MemoryStreamTest, NegativeValuesAreRejected) {
  MemoryStream stream("abc");
  EXPECT_THROW(stream.SetPosition(-1), std::out_of_range);
  EXPECT_THROW(stream.SetLength(-1), std::out_of_range);
  // A rejected call must leave position and length unchanged.
  EXPECT_EQ(stream.Position(), 0);
  EXPECT_EQ(stream.Length(), 3);
}

TEST(MemoryStreamTest, CopiesAreIndependent) {
  MemoryStream original("data");
  original.SetPosition(2);
  MemoryStream copy = original;
  // The copy took over position 2, so the write replaces "ta" and gives "daXY".
  copy.Write("XY");
  copy.SetPosition(0);
  EXPECT_EQ(Text(original), "data");
  EXPECT_EQ(original.Position(), 2);
  EXPECT_EQ(Text(copy), "daXY");
  MemoryStream assigned;
  assigned = original;
  // Clearing the source after the assignment shows that the bytes were not shared.
  original.Clear();
  EXPECT_EQ(Text(assigned), "data");
  EXPECT_EQ(original.Length(), 0);
  EXPECT_EQ(original.Position(), 0);
}

TEST(MemoryStreamTest, KeepsBinaryBytesExactly) {
  std::vector<uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
  MemoryStream stream;
  stream.Write(all);
  EXPECT_EQ(stream.ToArray(), all);
  EXPECT_EQ(stream.Bytes(), all);
}

}  // namespace
