#pragma once
// Paths in the library are UTF-8 text. std::filesystem reads a plain std::string in the
// native narrow encoding, which on Windows is the ANSI code page, not UTF-8: every path handed
// to it or taken from it goes through these.

#include <filesystem>
#include <string>
#include <string_view>

namespace Halvex::Tools::Detail {

inline std::filesystem::path Utf8Path(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string Utf8Text(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace Halvex::Tools::Detail
