#pragma once
// Minimal UTF-8 decoding for counting and checking characters.

#include <cstddef>
#include <string_view>

namespace Halvex::Math::Detail {

inline constexpr char32_t InvalidCodePoint = 0xFFFFFFFF;

// Decodes the code point at `text[pos]` and advances `pos` past it. An invalid or truncated
// sequence (overlong forms, surrogates, values above U+10FFFF included) yields
// InvalidCodePoint and advances by one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace Halvex::Math::Detail
