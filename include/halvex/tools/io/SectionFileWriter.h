#pragma once
// Copies a whole file into an in-memory stream.

#include <string>

#include "halvex/tools/io/MemoryStream.h"

namespace Halvex::Tools {

class SectionFileWriter {
 public:
  SectionFileWriter() = delete;

  // Replaces the stream's contents with the bytes of the file at `path`: afterwards the
  // stream holds exactly that file, positioned at 0. False when the file cannot be read;
  // the stream is then left as it was.
  static bool WriteFile(MemoryStream& stream, const std::string& path);
};

}  // namespace Halvex::Tools
