#pragma once
// Loading an image file into a bitmap that depends on nothing outside itself.

#include <memory>
#include <string>

#include "halvex/tools/drawing/Bitmap.h"

namespace Halvex::Tools {

// The image in filename (PNG, JPEG or BMP, told by its content), read whole and closed
// again, so the file may be moved, replaced or deleted while the bitmap lives. An image from
// a file whose extension is ".bmp" (any case) is carried as PNG: its RawFormat() is Png.
// Throws std::runtime_error when the file cannot be read or holds no image it can decode.
std::shared_ptr<Bitmap> CreateImage(const std::string& filename);

}  // namespace Halvex::Tools
