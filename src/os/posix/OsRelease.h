#pragma once
// The distribution's name from an os-release file (freedesktop.org format).

#include <istream>
#include <string>
#include <string_view>

namespace Halvex::OS::Posix {

// A value as os-release writes it: in '...', in "..." (where \ escapes $ " \ and `), or bare.
std::string OsReleaseValue(std::string_view raw);

// PRETTY_NAME, else NAME with VERSION after a space, else empty.
std::string DistributionNameOf(std::istream& osRelease);

}  // namespace Halvex::OS::Posix
