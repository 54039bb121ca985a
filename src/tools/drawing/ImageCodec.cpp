/*
 * Picks a codec by the leading bytes of the data when decoding and by the requested format when
 * encoding. The file functions wrap the memory ones: reading loads the bytes and then decodes
 * them, writing encodes first and then replaces the file. Undecodable data gives null, while
 * encoding and writing report failure by exceptions.
 */
#include "halvex/tools/drawing/ImageCodec.h"

#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "halvex/os/FileReplacement.h"
#include "halvex/os/WholeFileRead.h"
#include "tools/drawing/Codecs.h"

namespace Halvex::Tools {
namespace {

// An array of single bytes, not a string literal, so sizeof counts no terminating NUL.
constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The length is tested first, so memcmp does not read past data shorter than the prefix.
bool StartsWith(const uint8_t* data, std::size_t size, const uint8_t* prefix, std::size_t length) {
  return size >= length && std::memcmp(data, prefix, length) == 0;
}

}  // namespace

namespace Detail {

bool AcceptedDimensions(int64_t width, int64_t height) {
  // Each side is held to the cap before the multiplication, so huge sides are refused without
  // computing a product that could overflow.
  return width > 0 && height > 0 && width <= MaxDecodedPixels && height <= MaxDecodedPixels &&
         width * height <= MaxDecodedPixels;
}

}  // namespace Detail

ImageFormat DetectImageFormat(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  // MemoryBmp doubles as the answer for unrecognised data, null and empty input included;
  // DecodeImage turns it into null.
  if (bytes == nullptr) return ImageFormat::MemoryBmp;
  if (StartsWith(bytes, size, kPngSignature, sizeof kPngSignature)) return ImageFormat::Png;
  constexpr uint8_t jpeg[] = {0xFF, 0xD8, 0xFF};
  if (StartsWith(bytes, size, jpeg, sizeof jpeg)) return ImageFormat::Jpeg;
  constexpr uint8_t bmp[] = {'B', 'M'};
  if (StartsWith(bytes, size, bmp, sizeof bmp)) return ImageFormat::Bmp;
  return ImageFormat::MemoryBmp;
}

std::shared_ptr<Bitmap> DecodeImage(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  switch (DetectImageFormat(data, size)) {
    case ImageFormat::Png:
      return Detail::DecodePng(bytes, size);
    case ImageFormat::Jpeg:
      return Detail::DecodeJpeg(bytes, size);
    case ImageFormat::Bmp:
      return Detail::DecodeBmp(bytes, size);
    case ImageFormat::MemoryBmp:
      break;
  }
  return nullptr;
}

std::shared_ptr<Bitmap> DecodeImageFile(const std::string& path) {
  // Read to the end without asking for the length first (no seeks, no exception for a missing
  // file): icons are small, so one read mostly takes the whole file into the stack buffer.
  // The buffer is not cleared: only what was read is looked at.
  std::array<uint8_t, 16 * 1024> scratch;
  // Declared beside the scratch buffer so that both outlive the decoding, as the bytes read may
  // lie in either.
  std::vector<uint8_t> overflow;
  const auto bytes = OS::ReadWholeFile(path, static_cast<std::size_t>(MaxImageFileBytes), scratch, overflow);
  if (!bytes || bytes->empty()) return nullptr;
  return DecodeImage(bytes->data(), bytes->size());
}

std::vector<uint8_t> EncodeImage(const Bitmap& image, ImageFormat format) {
  if (image.IsEmpty()) throw std::invalid_argument("An image without pixels cannot be encoded");
  switch (format) {
    case ImageFormat::Jpeg:
      // The JPEG encoder ignores alpha, so transparency is lost in this format.
      return Detail::EncodeJpeg(image, 90);
    case ImageFormat::Bmp:
      return Detail::EncodeBmp(image);
    case ImageFormat::Png:
    // MemoryBmp has no encoder of its own and is written as PNG.
    case ImageFormat::MemoryBmp:
      break;
  }
  return Detail::EncodePng(image);
}

void EncodeImageFile(const Bitmap& image, ImageFormat format, const std::string& path) {
  // Encoding comes before the replacement is opened, so an image that cannot be encoded throws
  // without the target being touched.
  const std::vector<uint8_t> bytes = EncodeImage(image, format);
  try {
    OS::FileReplacement file(path);
    file.Write(bytes.data(), bytes.size());
    file.Commit();
  } catch (const std::system_error& error) {
    // Keeps the error code for callers that test it and adds the path to the message. Other
    // exception types pass through unchanged.
    throw std::system_error(error.code(), "Image could not be written: " + path + " (" + error.what() + ")");
  }
}

}  // namespace Halvex::Tools
