/*
 * Folds and compares UTF-8 text without regard to case, by two rules that can disagree. CaseFold
 * and EqualsIgnoreCase use full Unicode folding with composition, where one character may become
 * several, and take a shortcut for plain ASCII. EqualsOrdinalIgnoreCase walks both texts in step
 * through NextUpper and compares one uppercase code point at a time, so "ß" equals "ss" by the
 * first rule but not by the second.
 */
#include "halvex/tools/common/CaseFold.h"

#include <cstdlib>
#include <memory>
#include <utf8proc.h>

namespace Halvex::Tools {
namespace {

bool IsAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

std::string LowerAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The next character's simple uppercase mapping, or for a byte that starts no valid UTF-8
// sequence, that byte (ASCII letters uppercased) and a length of 1.
utf8proc_int32_t NextUpper(std::string_view text, std::size_t& at) {
  utf8proc_int32_t codePoint = 0;
  const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                                                   static_cast<utf8proc_ssize_t>(text.size() - at), &codePoint);
  if (length <= 0) {
    // Kept apart from every character: offset past the Unicode range.
    const auto byte = static_cast<unsigned char>(text[at++]);
    // Byte 0xFF becomes 0x1100FF, beyond the last code point 0x10FFFF, so a broken byte matches
    // only the same byte in the other text.
    return 0x110000 + static_cast<utf8proc_int32_t>(static_cast<unsigned char>(UpperAscii(static_cast<char>(byte))));
  }
  at += static_cast<std::size_t>(length);
  return utf8proc_toupper(codePoint);
}

}  // namespace

std::string CaseFold(std::string_view text) {
  // Plain ASCII folds to lowercase ASCII; skip the allocation-heavy general path.
  if (IsAscii(text)) return LowerAscii(text);
  utf8proc_uint8_t* folded = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), static_cast<utf8proc_ssize_t>(text.size()),
                   &folded, static_cast<utf8proc_option_t>(UTF8PROC_CASEFOLD | UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  // Text that is not valid UTF-8 cannot be mapped; its ASCII letters are still lowered and its
  // other bytes stay as they are.
  if (length < 0) return LowerAscii(text);
  std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(folded, &std::free);
  return std::string(reinterpret_cast<const char*>(folded), static_cast<std::size_t>(length));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (IsAscii(a) && IsAscii(b)) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
      if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
  }
  // One side may still be ASCII here: the Kelvin sign U+212A folds to "k" and so equals a plain
  // "K".
  return CaseFold(a) == CaseFold(b);
}

bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (NextUpper(a, i) != NextUpper(b, j)) return false;
  }
  // Both texts must be used up, or "ab" would equal "abc".
  return i == a.size() && j == b.size();
}

}  // namespace Halvex::Tools
