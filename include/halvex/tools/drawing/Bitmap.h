#pragma once
// An owning 32-bit ARGB bitmap: width x height pixels, row by row from the top. A decoded
// bitmap remembers the file format it came from (RawFormat); one made in memory reports
// MemoryBmp. Two bitmaps are equal when their sizes and pixels are; the format does not count.

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "halvex/tools/drawing/Color.h"
#include "halvex/tools/drawing/Geometry.h"

namespace Halvex::Tools {

// The stored format of an image: what it was decoded from, or MemoryBmp when it was drawn.
enum class ImageFormat { MemoryBmp, Bmp, Png, Jpeg };

class Bitmap {
 public:
  Bitmap() = default;
  // All pixels start transparent black (0x00000000).
  Bitmap(int32_t width, int32_t height) : width_(width), height_(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("Bitmap size must not be negative");
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
  }

  // The width in pixels; 0 for a default-constructed bitmap.
  int32_t Width() const { return width_; }
  // The height in pixels; 0 for a default-constructed bitmap.
  int32_t Height() const { return height_; }
  // Width and height together.
  Tools::Size Size() const { return {width_, height_}; }
  // True when the bitmap has no pixels (its width or its height is 0).
  bool IsEmpty() const { return pixels_.empty(); }
  // The format the bitmap was decoded from; MemoryBmp unless SetRawFormat said otherwise.
  ImageFormat RawFormat() const { return rawFormat_; }
  // Sets what RawFormat reports (the decoders call it); the pixels do not change.
  void SetRawFormat(ImageFormat format) { rawFormat_ = format; }

  // The pixel at column x, row y (0, 0 is the top left). Throws std::out_of_range outside the
  // bitmap.
  Color GetPixel(int32_t x, int32_t y) const { return Color{pixels_.at(Index(x, y))}; }
  // Sets the pixel at column x, row y. Throws std::out_of_range outside the bitmap.
  void SetPixel(int32_t x, int32_t y, Color c) { pixels_.at(Index(x, y)) = c.Argb; }

  // Raw access: Width()*Height() values 0xAARRGGBB.
  const std::vector<uint32_t>& Pixels() const { return pixels_; }
  // The same values, writable in place; the caller must not change their number.
  std::vector<uint32_t>& Pixels() { return pixels_; }

  friend bool operator==(const Bitmap& a, const Bitmap& b) {
    return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
  }

 private:
  size_t Index(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("Bitmap pixel out of range");
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }

  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<uint32_t> pixels_;
  ImageFormat rawFormat_ = ImageFormat::MemoryBmp;
};

}  // namespace Halvex::Tools
