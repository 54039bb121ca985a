#pragma once
// Writes the bytes of an in-memory stream to a file.

#include <string>

#include "halvex/tools/io/MemoryStream.h"

namespace Halvex::Tools {

class SectionFileReader {
 public:
  SectionFileReader() = delete;

  // Writes the stream's bytes from its current position to its end to the file at `path`
  // (callers set the position to 0 first) and moves the position to the end. The file is
  // replaced atomically: a reader sees the old file or the new one, never a part. False when
  // the file cannot be written; any earlier file is then untouched and the position stays.
  static bool ReadFile(MemoryStream& stream, const std::string& path);
};

}  // namespace Halvex::Tools
