#pragma once
// UTF-8 decoding and East Asian widths for counting and checking characters, by utf8proc.

#include <cstddef>
#include <string_view>

namespace Halvex::Math::Detail {

inline constexpr char32_t InvalidCodePoint = 0xFFFFFFFF;

// Decodes the code point at `text[pos]` and advances `pos` past it. An invalid or truncated
// sequence (overlong forms, surrogates, values above U+10FFFF included) yields
// InvalidCodePoint and advances by one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

// Whether East Asian text shows the character double width: the East Asian Width classes
// W and F (ideographs, kana, Hangul, fullwidth forms, wide emoji), with unassigned code
// points of the ideograph blocks and planes 2 and 3 wide by default. Ambiguous characters
// and combining marks (also the kana voiced sound marks) are not wide.
bool IsWide(char32_t c);

}  // namespace Halvex::Math::Detail
