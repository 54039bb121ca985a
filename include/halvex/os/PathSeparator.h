#pragma once
// The one place that knows the platform's directory separator (defined with Halvex.Math, the
// lowest library, in halvex/math/PathSeparator.h). Every directory path the library hands out
// ends in it, and file names are appended by plain concatenation.

#include <string_view>

#include "halvex/math/PathSeparator.h"

namespace Halvex::OS {

inline constexpr char PathSeparator = Math::PathSeparator;
inline constexpr std::string_view PathSeparatorText{&PathSeparator, 1};

// True for the characters the platform accepts as a separator ('/' also on Windows).
constexpr bool IsPathSeparator(char c) { return Math::IsPathSeparator(c); }

}  // namespace Halvex::OS
