#pragma once
// The platform's directory separator, known to Halvex.Math, the lowest library, so that its
// text rules (path names) need nothing above it. halvex/os/PathSeparator.h hands the same
// constants on to the rest of the code.

#include <string_view>

namespace Halvex::Math {

#if defined(_WIN32)
inline constexpr char PathSeparator = '\\';
#else
inline constexpr char PathSeparator = '/';
#endif

// True for the characters the platform accepts as a separator ('/' also on Windows).
constexpr bool IsPathSeparator(char c) {
#if defined(_WIN32)
  return c == '\\' || c == '/';
#else
  return c == '/';
#endif
}

}  // namespace Halvex::Math
