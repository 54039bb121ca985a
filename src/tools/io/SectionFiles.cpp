/*
 * Fills a MemoryStream from a whole file and puts a stream's remaining bytes into a file, turning
 * exceptions into a false result.
 */
#include <exception>

#include "halvex/os/FileSystem.h"
#include "halvex/tools/io/SectionFileReader.h"
#include "halvex/tools/io/SectionFileWriter.h"

namespace Halvex::Tools {

bool SectionFileWriter::WriteFile(MemoryStream& stream, const std::string& path) {
  std::string contents;
  try {
    contents = OS::ReadFileContents(path);
  } catch (const std::exception&) {
    return false;
  }
  // Built only after the read succeeded, so a failure leaves the caller's stream untouched.
  MemoryStream filled(contents);
  stream = std::move(filled);
  return true;
}

bool SectionFileReader::ReadFile(MemoryStream& stream, const std::string& path) {
  const std::string_view all = stream.View();
  // Clamped because substr throws when the position is past the end.
  const auto start = static_cast<std::size_t>(std::min<int64_t>(stream.Position(), stream.Length()));
  try {
    OS::ReplaceFileContents(path, all.substr(start));
  } catch (const std::exception&) {
    return false;
  }
  stream.SetPosition(stream.Length());
  return true;
}

}  // namespace Halvex::Tools
