#pragma once
// The program's text is UTF-8, as the library's is; paths go to and from std::filesystem
// through halvex/os/Utf8Path.h.

#include <filesystem>
#include <string>

#include "halvex/os/PathSeparator.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Cli {

// A folder without its trailing separators: std::filesystem::copy of the MinGW runtime finds
// no source that ends in one.
inline std::filesystem::path FsFolder(std::string utf8) {
  while (utf8.size() > 1 && OS::IsPathSeparator(utf8.back())) utf8.pop_back();
  return OS::PathFromUtf8(utf8);
}

}  // namespace Halvex::Cli
