// JPEG files whose pixel data stops early: cut off, or cut and closed with an end marker as a
// damaged copy can be. Neither passes for a complete image.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "halvex/tools/drawing/ImageCodec.h"
#include "tools/drawing/ImageFormatName.h"

namespace Halvex::Tools {
namespace {

std::vector<uint8_t> NoisyJpeg() {
  Bitmap image(64, 64);
  uint32_t x = 99;
  for (uint32_t& pixel : image.Pixels()) {
    x = x * 1664525u + 1013904223u;
    pixel = 0xFF000000u | (x >> 8);
  }
  return EncodeImage(image, ImageFormat::Jpeg);
}

TEST(JpegTruncation, PixelDataThatStopsEarlyGivesNoImage) {
  const std::vector<uint8_t> whole = NoisyJpeg();
  ASSERT_NE(DecodeImage(whole.data(), whole.size()), nullptr);
  const std::size_t half = whole.size() / 2;
  const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(half));
  EXPECT_EQ(DecodeImage(cut.data(), cut.size()), nullptr);
  std::vector<uint8_t> closed = cut;
  closed.push_back(0xFF);
  closed.push_back(0xD9);
  EXPECT_EQ(DecodeImage(closed.data(), closed.size()), nullptr) << "an end marker mid-image was taken for the end";
}

}  // namespace
}  // namespace Halvex::Tools
