#pragma once
// Checks that a file or folder the library made for this user alone is closed to everyone
// else, with the platform's own calls (POSIX: mode 0600 / 0700; Windows: a protected access
// control list that allows the current user alone).

#include <string>

namespace Halvex::Testing {

void ExpectOwnerOnly(const std::string& path, bool folder);

}  // namespace Halvex::Testing
