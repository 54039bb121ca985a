#pragma once
// Code page 932 (Windows' Shift_JIS) to UTF-8, for names that programs on Japanese Windows
// systems store without saying they are UTF-8 (ZIP entries without the UTF-8 flag).

#include <string>
#include <string_view>

namespace Halvex::OS {

// ASCII stays as it is; a byte or byte pair that is not a character of the code page becomes
// U+FFFD. Safe to call from several threads.
std::string DecodeCodePage932(std::string_view bytes);

}  // namespace Halvex::OS
