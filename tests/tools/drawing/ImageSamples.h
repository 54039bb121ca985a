#pragma once
// Small bitmaps for the codec tests, made in code.

#include <cstdint>

#include "halvex/tools/drawing/Bitmap.h"

namespace Halvex::Testing {

// width x height, every pixel different, with opaque, half transparent and fully transparent
// pixels (a colour under zero alpha included).
inline Tools::Bitmap PatternBitmap(int32_t width, int32_t height) {
  Tools::Bitmap image(width, height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      const auto r = static_cast<uint8_t>(x * 37 + y * 11);
      const auto g = static_cast<uint8_t>(x * 5 + y * 73);
      const auto b = static_cast<uint8_t>(255 - x * 19);
      const uint8_t alphas[] = {255, 128, 0, 1, 254};
      const uint8_t a = alphas[static_cast<size_t>(x + y) % 5];
      image.SetPixel(x, y, Tools::Color::FromArgb(a, r, g, b));
    }
  }
  return image;
}

inline Tools::Bitmap SolidBitmap(int32_t width, int32_t height, uint32_t argb) {
  Tools::Bitmap image(width, height);
  for (auto& p : image.Pixels()) p = argb;
  return image;
}

}  // namespace Halvex::Testing
