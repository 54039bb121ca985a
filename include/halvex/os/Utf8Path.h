#pragma once
// Paths in the library are UTF-8 text. std::filesystem reads a plain std::string in the
// native narrow encoding, which on Windows is the ANSI code page, not UTF-8: every path handed
// to it or taken from it goes through these (hosts that keep UTF-8 paths may use them too).

#include <filesystem>
#include <string>
#include <string_view>

namespace Halvex::OS {

inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// With '/' between the parts on every platform (relative names shown or compared).
inline std::string GenericUtf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.generic_u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace Halvex::OS
