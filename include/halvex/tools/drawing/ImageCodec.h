#pragma once
// Decoding PNG, JPEG and BMP images into 32-bit ARGB bitmaps and encoding bitmaps as those
// formats, with libpng, libjpeg-turbo and stb_image (BMP).
//
// Decoding never trusts a file: anything that is not a complete image of one of the three
// formats (wrong signature, truncated data, a damaged stream) gives null, and so does an
// image whose header claims more than MaxDecodedPixels, before any pixel memory is taken.
// The format is told by the data's signature, not by a file name. Decoded bitmaps carry
// their format in RawFormat().

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "halvex/tools/drawing/Bitmap.h"

namespace Halvex::Tools {

// Width times height of the largest image decoded: 64 Mi pixels, 256 MiB of ARGB.
inline constexpr int64_t MaxDecodedPixels = int64_t{1} << 26;
// The largest image file read; a longer file is refused unread.
inline constexpr int64_t MaxImageFileBytes = int64_t{1} << 28;

// The format whose signature begins data, or MemoryBmp when it is none of the three.
ImageFormat DetectImageFormat(const void* data, std::size_t size);

// The image held in data, or null.
std::shared_ptr<Bitmap> DecodeImage(const void* data, std::size_t size);
// The image in a file, or null (also when the file is missing, unreadable or too long).
std::shared_ptr<Bitmap> DecodeImageFile(const std::string& path);

// The image as the bytes of a file of the given format. MemoryBmp is written as PNG. JPEG
// keeps the colour and drops the alpha channel; PNG and BMP (32 bits with an alpha mask)
// keep every pixel exactly. Throws std::invalid_argument for a bitmap without pixels and
// std::runtime_error when the encoder fails.
std::vector<uint8_t> EncodeImage(const Bitmap& image, ImageFormat format);
// Writes EncodeImage's bytes to path, as every file is written (halvex/os/FileReplacement.h:
// beside it and renamed over it, its permissions kept, a link's target replaced); throws as
// EncodeImage does, and std::system_error when the file cannot be written.
void EncodeImageFile(const Bitmap& image, ImageFormat format, const std::string& path);

}  // namespace Halvex::Tools
