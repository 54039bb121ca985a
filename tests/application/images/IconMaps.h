#pragma once
// Compares a bitmap with a picture written as text: one string per row, one character per
// pixel, each character standing for the colour the legend gives it.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "halvex/tools/drawing/Bitmap.h"

namespace Halvex::Testing {

using IconMap = std::vector<std::string>;
using IconLegend = std::map<char, Tools::Color>;

// Every pixel that differs, as "(x, y) is 0x..., expected c 0x...".
inline ::testing::AssertionResult MatchesMap(const Tools::Bitmap& image, const IconMap& rows,
                                             const IconLegend& legend) {
  const auto height = static_cast<int32_t>(rows.size());
  const auto width = height == 0 ? 0 : static_cast<int32_t>(rows[0].size());
  if (image.Width() != width || image.Height() != height) {
    return ::testing::AssertionFailure() << "size " << image.Width() << "x" << image.Height() << ", expected "
                                         << width << "x" << height;
  }
  std::ostringstream differences;
  int32_t count = 0;
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      const char c = rows[y].at(x);
      const uint32_t expected = legend.at(c).Argb;
      const uint32_t actual = image.GetPixel(x, y).Argb;
      if (actual != expected && count++ < 12) {
        differences << "\n(" << x << ", " << y << ") is 0x" << std::hex << actual << ", expected " << c << " 0x"
                    << expected << std::dec;
      }
    }
  }
  if (count == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << count << " pixels differ:" << differences.str();
}

}  // namespace Halvex::Testing
