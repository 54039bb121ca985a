#pragma once
// Image formats by name in test names and failure messages. Every test file of this program
// that prints an ImageFormat includes it, so that all of them print it the same way.

#include <ostream>

#include "halvex/tools/drawing/Bitmap.h"

namespace Halvex::Tools {

// Found by GoogleTest through argument-dependent lookup.
inline void PrintTo(ImageFormat format, std::ostream* os) {
  switch (format) {
    case ImageFormat::MemoryBmp: *os << "MemoryBmp"; return;
    case ImageFormat::Bmp: *os << "BMP"; return;
    case ImageFormat::Png: *os << "PNG"; return;
    case ImageFormat::Jpeg: *os << "JPEG"; return;
  }
  *os << static_cast<int>(format);
}

}  // namespace Halvex::Tools
