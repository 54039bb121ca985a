#pragma once
// The three codecs behind ImageCodec.h. Decoders answer null for anything they cannot take
// whole; encoders throw std::runtime_error.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "halvex/tools/drawing/Bitmap.h"

namespace Halvex::Tools::Detail {

std::shared_ptr<Bitmap> DecodePng(const uint8_t* data, std::size_t size);
std::shared_ptr<Bitmap> DecodeJpeg(const uint8_t* data, std::size_t size);
std::shared_ptr<Bitmap> DecodeBmp(const uint8_t* data, std::size_t size);

std::vector<uint8_t> EncodePng(const Bitmap& image);
std::vector<uint8_t> EncodeJpeg(const Bitmap& image, int quality);
std::vector<uint8_t> EncodeBmp(const Bitmap& image);

// Whether a width x height image may be decoded (both positive, product within the cap).
bool AcceptedDimensions(int64_t width, int64_t height);

}  // namespace Halvex::Tools::Detail
