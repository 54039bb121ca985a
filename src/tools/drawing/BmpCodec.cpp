// BMP through stb_image (decoding) and stb_image_write (encoding), compiled here with only
// the BMP reader, without file access, and as static functions so that they cannot clash
// with another copy of stb in the host.
//
// stb_image reads past the end of a short buffer as zeros instead of failing, so the header
// is checked first: an uncompressed image whose rows do not all lie in the data is refused.
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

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

// stb_image leaves the palette entries that a file does not hold unset, and a pixel naming one
// would take whatever the stack held. A file whose palette is short is decoded from a copy with
// the palette filled up with black; a file whose pixels start inside its header is refused.
// Empty when the data can be decoded as it is.
std::optional<std::vector<uint8_t>> WithFullPalette(const uint8_t* data, std::size_t size, bool& refused) {
  const uint32_t headerSize = Read32(data + 14);
  const uint32_t bitCount = headerSize == 12 ? Read16(data + 24) : Read16(data + 28);
  if (bitCount > 8) return std::nullopt;
  const uint64_t paletteStart = 14 + uint64_t{headerSize};
  const uint64_t pixelOffset = Read32(data + 10);
  if (pixelOffset < paletteStart || paletteStart > size) {
    refused = true;
    return std::nullopt;
  }
  // The entries stb reads, by its own count (for the oldest header it counts four fewer).
  const uint64_t entryBytes = headerSize == 12 ? 3 : 4;
  const uint64_t slack = headerSize == 12 ? 4 : 0;
  const uint64_t needed = (uint64_t{1} << bitCount) + slack;
  if ((pixelOffset - paletteStart) / entryBytes >= needed) return std::nullopt;
  std::vector<uint8_t> copy(data, data + paletteStart);
  copy.insert(copy.end(), data + paletteStart, data + pixelOffset);
  copy.resize(paletteStart + needed * entryBytes, 0);
  const uint32_t newOffset = static_cast<uint32_t>(copy.size());
  for (int i = 0; i < 4; ++i) copy[10 + i] = static_cast<uint8_t>(newOffset >> (8 * i));
  copy.insert(copy.end(), data + pixelOffset, data + size);
  return copy;
}

void AppendBytes(void* context, void* data, int size) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(context);
  const auto* begin = static_cast<const uint8_t*>(data);
  bytes->insert(bytes->end(), begin, begin + size);
}

}  // namespace

std::shared_ptr<Bitmap> DecodeBmp(const uint8_t* data, std::size_t size) {
  if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()) || !HeaderFits(data, size)) return nullptr;
  bool refused = false;
  const std::optional<std::vector<uint8_t>> padded = WithFullPalette(data, size, refused);
  if (refused) return nullptr;
  if (padded) {
    if (padded->size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return nullptr;
    data = padded->data();
    size = padded->size();
  }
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
