#pragma once
// Permissions a copy must carry over, set and checked with the platform's own calls so that
// the library's attribute mapping is not used to check itself.

#include <string>

namespace Halvex::Testing {

// Gives the file permissions a new file would not get (POSIX: mode 0640; Windows: the hidden
// attribute).
void GiveUnusualPermissions(const std::string& path);
// True when the file has exactly those permissions.
bool HasUnusualPermissions(const std::string& path);

}  // namespace Halvex::Testing
