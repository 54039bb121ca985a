#pragma once
// Conversion between the library's UTF-8 text and the UTF-16 text of the Windows API.

#include <string>
#include <string_view>

namespace Halvex::OS::Windows {

// Throws std::system_error (illegal byte sequence) for text that is not valid UTF-8, so that
// a malformed name never silently turns into a different one.
std::wstring ToUtf16(std::string_view utf8);

// Unpaired surrogates, which Windows names may hold, become U+FFFD.
std::string ToUtf8(std::wstring_view utf16);

}  // namespace Halvex::OS::Windows
