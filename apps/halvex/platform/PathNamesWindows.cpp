#include "platform/PathNames.h"
#include "platform/Windows.h"

namespace Halvex::Platform {

// The ordinal comparison with case folding is the one the file system uses for names, and a
// slash is the same separator as a backslash.
bool SameName(const std::filesystem::path& a, const std::filesystem::path& b) {
  const std::wstring x = std::filesystem::path(a).make_preferred().native();
  const std::wstring y = std::filesystem::path(b).make_preferred().native();
  return CompareStringOrdinal(x.data(), static_cast<int>(x.size()), y.data(), static_cast<int>(y.size()), TRUE) ==
         CSTR_EQUAL;
}

}  // namespace Halvex::Platform
