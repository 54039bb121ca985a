/*
 * Lowers plain ASCII text byte by byte and decodes other text with utf8proc, one code point at a
 * time.
 */
#include "application/images/LowerInvariant.h"

#include <utf8proc.h>

#include <algorithm>

namespace Halvex::Application::Detail {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string LowerInvariant(std::string_view text) {
  std::string lower(text);
  // Bytes below 0x80 are whole characters in UTF-8, so such text needs no decoding.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
    return lower;
  }
  lower.clear();
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  auto remaining = static_cast<utf8proc_ssize_t>(text.size());
  while (remaining > 0) {
    utf8proc_int32_t codePoint = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(bytes, remaining, &codePoint);
    // An invalid sequence drops what was lowered so far and starts again from the whole text, so
    // the result never mixes both methods.
    if (length <= 0) {
      lower = std::string(text);
      std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
      return lower;
    }
    // Four bytes hold the longest UTF-8 character. The lowered one may differ in length: the
    // Kelvin sign takes three bytes, its "k" one.
    utf8proc_uint8_t encoded[4];
    const utf8proc_ssize_t written = utf8proc_encode_char(utf8proc_tolower(codePoint), encoded);
    lower.append(reinterpret_cast<const char*>(encoded), static_cast<size_t>(written));
    bytes += length;
    remaining -= length;
  }
  return lower;
}

}  // namespace Halvex::Application::Detail
