#pragma once
// The program's text is UTF-8, as the library's is; std::filesystem takes a narrow string in
// the ANSI code page on Windows. Every path goes between the two through these.

#include <filesystem>
#include <string>

#include "halvex/os/PathSeparator.h"

namespace Halvex::Cli {

inline std::filesystem::path FsPath(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// A folder without its trailing separators: std::filesystem::copy of the MinGW runtime finds
// no source that ends in one.
inline std::filesystem::path FsFolder(std::string utf8) {
  while (utf8.size() > 1 && OS::IsPathSeparator(utf8.back())) utf8.pop_back();
  return FsPath(utf8);
}

// With '/' between the parts on every platform (relative names shown or compared).
inline std::string GenericUtf8(const std::filesystem::path& path) {
  const std::u8string text = path.generic_u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace Halvex::Cli
