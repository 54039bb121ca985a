#pragma once
// Lower-casing independent of any locale: each character's simple lower-case mapping of the
// Unicode tables, so a key and its capitalised spelling give the same text.

#include <string>
#include <string_view>

namespace Halvex::Application::Detail {

// A text that is not valid UTF-8 has its ASCII letters lowered and every other byte kept.
std::string LowerInvariant(std::string_view text);

}  // namespace Halvex::Application::Detail
