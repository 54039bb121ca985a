/*
 * Tests whether one text begins with another once both are in NFC, so an accented letter matches
 * whether it is stored as one code point or as a letter and a combining mark. The prefix is
 * normalised once, in the constructor, and can then be tested against many texts.
 */
#include "application/feedback/TextPrefix.h"

#include <algorithm>
#include <cstdlib>

#include <utf8proc.h>

namespace Halvex::Application::Detail {
namespace {

bool IsAscii(const std::string& text) {
  // Where char is signed, bytes from 0x80 up are negative and would pass the test without the
  // cast.
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool StartsWithCodePoints(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size() || text.compare(0, prefix.size(), prefix) != 0) return false;
  if (text.size() == prefix.size()) return true;
  // The match must end where a new character starts, not before a combining mark.
  utf8proc_int32_t next = 0;
  const auto* rest = reinterpret_cast<const utf8proc_uint8_t*>(text.data() + prefix.size());
  if (utf8proc_iterate(rest, static_cast<utf8proc_ssize_t>(text.size() - prefix.size()), &next) < 0) return true;
  // Class 0 starts a new character. The prefix "x" fails against "x" followed by U+0301, whose
  // class is 230.
  return utf8proc_get_property(next)->combining_class == 0;
}

}  // namespace

bool NormalizeNfc(const std::string& text, std::string& normalized) {
  // ASCII is already in NFC, so the library call can be skipped.
  if (IsAscii(text)) {
    normalized = text;
    return true;
  }
  utf8proc_uint8_t* mapped = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), static_cast<utf8proc_ssize_t>(text.size()),
                   &mapped, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  if (length < 0) {
    normalized = text;
    return false;
  }
  normalized.assign(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length));
  // The library allocates the result with malloc and leaves the freeing to the caller.
  std::free(mapped);
  return true;
}

NormalizedPrefix::NormalizedPrefix(const std::string& prefix) { valid_ = NormalizeNfc(prefix, prefix_); }

bool NormalizedPrefix::Begins(const std::string& text) const {
  if (prefix_.empty()) return true;
  if (IsAscii(text) && IsAscii(prefix_)) return text.compare(0, prefix_.size(), prefix_) == 0;
  std::string normalized;
  const bool valid = NormalizeNfc(text, normalized);
  if (!valid || !valid_) return normalized.compare(0, prefix_.size(), prefix_) == 0;
  return StartsWithCodePoints(normalized, prefix_);
}

}  // namespace Halvex::Application::Detail
