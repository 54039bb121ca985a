#pragma once
// The platform's conversion of code page 932 text that holds other than ASCII to UTF-8
// (src/os/<os>/CodePage932*.cpp).

#include <string>
#include <string_view>

namespace Halvex::OS::Detail {

std::string DecodeCodePage932Native(std::string_view bytes);

}  // namespace Halvex::OS::Detail
