#pragma once
// The one place that knows the platform's directory separator. Every directory path the
// library hands out ends in it, and file names are appended by plain concatenation.

#include <string_view>

namespace Halvex::OS {

#if defined(_WIN32)
inline constexpr char PathSeparator = '\\';
#else
inline constexpr char PathSeparator = '/';
#endif
inline constexpr std::string_view PathSeparatorText{&PathSeparator, 1};

// True for the characters the platform accepts as a separator ('/' also on Windows).
constexpr bool IsPathSeparator(char c) {
#if defined(_WIN32)
  return c == '\\' || c == '/';
#else
  return c == '/';
#endif
}

}  // namespace Halvex::OS
