// PNG through libpng's simplified interface, which reports every failure as a result (no
// long jump reaches this code). Pixels are read and written straight in the bitmap's memory:
// on a little-endian machine 0xAARRGGBB is stored as the bytes B, G, R, A.
#include <png.h>

#include <bit>
#include <cstdint>
#include <stdexcept>

#include "tools/drawing/Codecs.h"

namespace Halvex::Tools::Detail {
namespace {

constexpr png_uint_32 kNativeFormat =
    std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

// Deflate cannot shrink data more than 1032 to 1, and the smallest rows a PNG stores are one
// filter byte and one bit a pixel. A file too short for the rows its header claims can never
// decode completely; refusing it at once saves allocating and filling the whole bitmap first.
bool CanHoldRows(png_uint_32 width, png_uint_32 height, std::size_t size) {
  const uint64_t smallestRows = uint64_t{height} * (1 + (uint64_t{width} + 7) / 8);
  return uint64_t{size} * 1032 + 1024 >= smallestRows;
}

}  // namespace

std::shared_ptr<Bitmap> DecodePng(const uint8_t* data, std::size_t size) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return nullptr;
  if (!AcceptedDimensions(image.width, image.height) || !CanHoldRows(image.width, image.height, size)) {
    png_image_free(&image);
    return nullptr;
  }
  image.format = kNativeFormat;
  auto bitmap = std::make_shared<Bitmap>(static_cast<int32_t>(image.width), static_cast<int32_t>(image.height));
  // A truncated or damaged stream fails here, after the header was read.
  if (!png_image_finish_read(&image, nullptr, bitmap->Pixels().data(), 0, nullptr)) {
    png_image_free(&image);
    return nullptr;
  }
  bitmap->SetRawFormat(ImageFormat::Png);
  return bitmap;
}

std::vector<uint8_t> EncodePng(const Bitmap& source) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(source.Width());
  image.height = static_cast<png_uint_32>(source.Height());
  image.format = kNativeFormat;
  png_alloc_size_t length = 0;
  // The first call measures, the second writes.
  if (!png_image_write_to_memory(&image, nullptr, &length, 0, source.Pixels().data(), 0, nullptr))
    throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
  std::vector<uint8_t> bytes(length);
  if (!png_image_write_to_memory(&image, bytes.data(), &length, 0, source.Pixels().data(), 0, nullptr))
    throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
  bytes.resize(length);
  return bytes;
}

}  // namespace Halvex::Tools::Detail
