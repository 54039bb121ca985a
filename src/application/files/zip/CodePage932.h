#pragma once
// Code page 932 (Windows' Shift_JIS) to UTF-8, for entry names that archivers on Japanese
// Windows systems store without the UTF-8 flag.

#include <string>
#include <string_view>

namespace Halvex::Application::Detail {

// Each byte or byte pair that is not a character of the code page becomes U+FFFD.
std::string DecodeCodePage932(std::string_view bytes);

}  // namespace Halvex::Application::Detail
