// BMP through stb_image (decoding) and stb_image_write (encoding), compiled here with only
// the BMP reader, without file access, and as static functions so that they cannot clash
// with another copy of stb in the host.
//
// stb_image reads past the end of a short buffer as zeros instead of failing, so the header
// is checked first: an uncompressed image whose rows do not all lie in the data is refused.
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "tools/drawing/Codecs.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wtype-limits"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_NO_FAILURE_STRINGS
#define STBI_MAX_DIMENSIONS (1 << 16)
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace Halvex::Tools::Detail {
namespace {

uint32_t Read32(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Whether the header is one stb reads and every row of pixels lies inside the data.
bool HeaderFits(const uint8_t* data, std::size_t size) {
  if (size < 26) return false;
  const uint64_t pixelOffset = Read32(data + 10);
  const uint32_t headerSize = Read32(data + 14);
  int64_t width = 0;
  int64_t height = 0;
  uint32_t bitCount = 0;
  uint32_t compression = 0;
  if (headerSize == 12) {
    width = Read16(data + 18);
    height = Read16(data + 20);
    bitCount = Read16(data + 24);
  } else {
    if (size < 34) return false;
    width = static_cast<int32_t>(Read32(data + 18));
    height = static_cast<int32_t>(Read32(data + 22));
    bitCount = Read16(data + 28);
    compression = Read32(data + 30);
  }
  if (height < 0) height = -height;
  if (!AcceptedDimensions(width, height)) return false;
  // Uncompressed, or uncompressed with colour masks; run-length encoded files are not read.
  if (compression != 0 && compression != 3 && compression != 6) return false;
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
    return false;
  const uint64_t stride = ((static_cast<uint64_t>(width) * bitCount + 31) / 32) * 4;
  return pixelOffset + stride * static_cast<uint64_t>(height) <= size;
}

void AppendBytes(void* context, void* data, int size) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(context);
  const auto* begin = static_cast<const uint8_t*>(data);
  bytes->insert(bytes->end(), begin, begin + size);
}

}  // namespace

std::shared_ptr<Bitmap> DecodeBmp(const uint8_t* data, std::size_t size) {
  if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()) || !HeaderFits(data, size)) return nullptr;
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* rgba = stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4);
  if (rgba == nullptr) return nullptr;
  auto bitmap = std::make_shared<Bitmap>(width, height);
  auto& pixels = bitmap->Pixels();
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const stbi_uc* p = rgba + i * 4;
    pixels[i] = (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | uint32_t{p[2]};
  }
  stbi_image_free(rgba);
  bitmap->SetRawFormat(ImageFormat::Bmp);
  return bitmap;
}

std::vector<uint8_t> EncodeBmp(const Bitmap& image) {
  std::vector<uint8_t> rgba(image.Pixels().size() * 4);
  for (std::size_t i = 0; i < image.Pixels().size(); ++i) {
    const uint32_t argb = image.Pixels()[i];
    rgba[i * 4] = static_cast<uint8_t>(argb >> 16);
    rgba[i * 4 + 1] = static_cast<uint8_t>(argb >> 8);
    rgba[i * 4 + 2] = static_cast<uint8_t>(argb);
    rgba[i * 4 + 3] = static_cast<uint8_t>(argb >> 24);
  }
  std::vector<uint8_t> bytes;
  if (!stbi_write_bmp_to_func(AppendBytes, &bytes, image.Width(), image.Height(), 4, rgba.data()))
    throw std::runtime_error("BMP encoding failed");
  return bytes;
}

}  // namespace Halvex::Tools::Detail
