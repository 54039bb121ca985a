// Paletted BMP files whose palette is shorter than their pixels need, or that put their pixels
// inside the header: a pixel naming a missing entry is black, every time.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "halvex/tools/drawing/ImageCodec.h"

namespace Halvex::Tools {
namespace {

using Bytes = std::vector<uint8_t>;

// BMP stores its numbers lowest byte first. A colour 0xFF0000 becomes 00 00 FF 00, which is the
// palette's order of blue, green, red and an unused byte.
void Put32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

// One row of pixels (at most eight) with a palette of 0xRRGGBB colours.
Bytes PalettedBmp(uint16_t bitCount, const std::vector<uint32_t>& palette, const std::vector<uint8_t>& indexes,
                  int64_t pixelOffsetChange = 0) {
  Bytes pixels;
  uint32_t bits = 0;
  int used = 0;
  for (uint8_t index : indexes) {
    // The first pixel goes into the highest bits. Four-bit indexes {2, 0, 9} give 0x20, then 0x90
    // once the last half byte is shifted up below. An index must fit in bitCount bits, or it would
    // spill into its neighbour.
    bits = bits << bitCount | index;
    used += bitCount;
    if (used == 8) {
      pixels.push_back(static_cast<uint8_t>(bits));
      bits = 0;
      used = 0;
    }
  }
  if (used > 0) pixels.push_back(static_cast<uint8_t>(bits << (8 - used)));
  // BMP rows are padded to a multiple of four bytes, so those two bytes become four.
  pixels.resize((pixels.size() + 3) / 4 * 4, 0);

  // The pixels follow a 14-byte file header, a 40-byte info header and 4 bytes per colour. Two
  // colours give 62, and a change of -30 gives 32, which is inside the info header. Only this
  // field changes; the pixels stay where they are.
  const uint32_t offset = static_cast<uint32_t>(14 + 40 + 4 * palette.size() + pixelOffsetChange);
  Bytes b{'B', 'M'};
  Put32(b, static_cast<uint32_t>(14 + 40 + 4 * palette.size() + pixels.size()));
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, 40);
  Put32(b, static_cast<uint32_t>(indexes.size()));
  Put32(b, 1);
  Put16(b, 1);
  Put16(b, bitCount);
  Put32(b, 0);
  Put32(b, static_cast<uint32_t>(pixels.size()));
  Put32(b, 2835);
  Put32(b, 2835);
  // The true number of colours is written, so the file openly declares a palette shorter than its
  // bit depth allows.
  Put32(b, static_cast<uint32_t>(palette.size()));
  Put32(b, 0);
  for (uint32_t colour : palette) Put32(b, colour);
  b.insert(b.end(), pixels.begin(), pixels.end());
  return b;
}

struct PaletteCase {
  const char* name;
  uint16_t bitCount;
  std::vector<uint32_t> palette;
  std::vector<uint8_t> indexes;
  std::vector<uint32_t> expected;  // ARGB; empty when the file is refused
  int64_t pixelOffsetChange = 0;
};
void PrintTo(const PaletteCase& c, std::ostream* os) { *os << c.name; }

class BmpPaletteTest : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(BmpPaletteTest, DecodesTheSameEveryTime) {
  const PaletteCase& c = GetParam();
  const Bytes file = PalettedBmp(c.bitCount, c.palette, c.indexes, c.pixelOffsetChange);
  const auto first = DecodeImage(file.data(), file.size());
  if (c.expected.empty()) {
    EXPECT_EQ(first, nullptr);
    return;
  }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Pixels(), c.expected);
  // A second decode catches a missing entry taken from leftover memory, which could be black once
  // by chance.
  const auto again = DecodeImage(file.data(), file.size());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Pixels(), c.expected);
}

// In ThreeEntriesOfSixteen, index 2 picks 0xFF0000 and index 0 picks 0x0000FF, both made opaque,
// while 9 lies past the three entries and gives opaque black. The names become test names, so they
// hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Palettes, BmpPaletteTest,
    ::testing::Values(
        PaletteCase{"FullPalette", 1, {0xFF0000, 0x00FF00}, {0, 1}, {0xFFFF0000u, 0xFF00FF00u}},
        PaletteCase{"OneEntryOfTwo", 1, {0xFF0000}, {0, 1}, {0xFFFF0000u, 0xFF000000u}},
        PaletteCase{"ThreeEntriesOfSixteen", 4, {0x0000FF, 0x00FF00, 0xFF0000}, {2, 0, 9},
                    {0xFFFF0000u, 0xFF0000FFu, 0xFF000000u}},
        PaletteCase{"TwoEntriesOf256", 8, {0x00FF00, 0x0000FF}, {1, 200}, {0xFF0000FFu, 0xFF000000u}},
        PaletteCase{"PixelsInsideTheHeader", 8, {0x00FF00, 0x0000FF}, {1, 0}, {}, -30}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Halvex::Tools
