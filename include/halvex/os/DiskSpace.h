#pragma once
// The room left on a file system, for work that should refuse at once what cannot fit
// instead of filling the disk first.

#include <cstdint>
#include <string>

namespace Halvex::OS {

// The bytes this process may still write on the file system that holds `path` (the nearest
// existing folder above it when `path` does not exist yet). Throws std::system_error.
uint64_t FreeDiskSpace(const std::string& path);

}  // namespace Halvex::OS
