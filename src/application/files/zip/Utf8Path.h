#pragma once
// The library's paths are UTF-8 strings; std::filesystem takes and gives them through its
// UTF-8 forms so that Windows' narrow code page never comes between.

#include <filesystem>
#include <string>

namespace Halvex::Application::Detail {

inline std::filesystem::path PathFromUtf8(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace Halvex::Application::Detail
