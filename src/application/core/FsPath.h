#pragma once
// The library's paths are UTF-8; std::filesystem reads a narrow string in the ANSI code page
// on Windows, so every path handed to it from core and the facade goes through these.

#include <filesystem>
#include <string>

namespace Halvex::Application::Detail {

inline std::filesystem::path FsPath(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string FsPathUtf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace Halvex::Application::Detail
