#pragma once
// Windows error codes as std::error_code. The category keeps the Windows number and its
// system message, and compares equal to the portable std::errc conditions (file_exists,
// no_such_file_or_directory, permission_denied, ...) that callers test for on every OS.

#include <cstdint>
#include <string>
#include <system_error>

namespace Halvex::OS::Windows {

const std::error_category& Win32Category();

std::error_code Win32ErrorCode(uint32_t error);

// Throws std::system_error for `error` with the text "<what> '<path>'".
[[noreturn]] void ThrowWin32(uint32_t error, const std::string& what, const std::string& path);
// The same for the calling thread's last error (GetLastError).
[[noreturn]] void ThrowLastError(const std::string& what, const std::string& path);

}  // namespace Halvex::OS::Windows
