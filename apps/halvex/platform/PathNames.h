#pragma once
// How the platform's file system compares the names of two path parts.

#include <filesystem>

namespace Halvex::Platform {

// POSIX: byte for byte. Windows: without regard to case, as NTFS looks names up.
bool SameName(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace Halvex::Platform
