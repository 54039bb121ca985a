#include "halvex/tools/drawing/CreateImage.h"

#include <stdexcept>

#include "halvex/tools/drawing/ImageCodec.h"

namespace Halvex::Tools {
namespace {

bool HasBmpExtension(const std::string& filename) {
  if (filename.size() < 4) return false;
  const std::string tail = filename.substr(filename.size() - 4);
  return tail[0] == '.' && (tail[1] | 0x20) == 'b' && (tail[2] | 0x20) == 'm' && (tail[3] | 0x20) == 'p';
}

}  // namespace

std::shared_ptr<Bitmap> CreateImage(const std::string& filename) {
  // The decoder reads the whole file into memory and closes it before it decodes, so the
  // bitmap owns all its data; no temporary copy is needed to let go of the file.
  std::shared_ptr<Bitmap> image = DecodeImageFile(filename);
  if (!image) throw std::runtime_error("The file holds no readable image: " + filename);
  if (HasBmpExtension(filename)) {
    // Carried as PNG, as callers that save it again expect; PNG keeps every pixel.
    const std::vector<uint8_t> png = EncodeImage(*image, ImageFormat::Png);
    image = DecodeImage(png.data(), png.size());
    if (!image) throw std::runtime_error("The file holds no readable image: " + filename);
  }
  return image;
}

}  // namespace Halvex::Tools
