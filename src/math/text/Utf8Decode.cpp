#include "math/text/Utf8Decode.h"

#include <utf8proc.h>

namespace Halvex::Math::Detail {

char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  utf8proc_int32_t codePoint = -1;
  const utf8proc_ssize_t length =
      utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + pos),
                       static_cast<utf8proc_ssize_t>(text.size() - pos), &codePoint);
  if (length <= 0 || codePoint < 0) {
    ++pos;
    return InvalidCodePoint;
  }
  pos += static_cast<std::size_t>(length);
  return static_cast<char32_t>(codePoint);
}

bool IsWide(char32_t c) {
  if (c > 0x10FFFF) return false;
  const auto codePoint = static_cast<utf8proc_int32_t>(c);
  if (utf8proc_charwidth(codePoint) == 2) return true;
  // utf8proc gives unassigned code points no width; the East Asian Width property makes
  // those of the ideograph ranges wide.
  if (utf8proc_category(codePoint) != UTF8PROC_CATEGORY_CN) return false;
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x20000 && c <= 0x2FFFD) || (c >= 0x30000 && c <= 0x3FFFD);
}

}  // namespace Halvex::Math::Detail
