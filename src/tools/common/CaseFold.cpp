/*
 * Folds UTF-8 text to a key that is the same for spellings differing only in case, and compares
 * texts on that basis. ASCII is handled byte by byte; other text goes through utf8proc, which also
 * composes accents, so a letter with a separate accent mark matches the single accented letter.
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

}  // namespace

std::string CaseFold(std::string_view text) {
  // Plain ASCII folds to lowercase ASCII; skip the allocation-heavy general path.
  if (IsAscii(text)) return LowerAscii(text);
  utf8proc_uint8_t* folded = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), static_cast<utf8proc_ssize_t>(text.size()),
                   &folded, static_cast<utf8proc_option_t>(UTF8PROC_CASEFOLD | UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  // Text that utf8proc rejects, such as malformed UTF-8, still gets a key: A to Z are lowered and
  // the other bytes stay.
  if (length < 0) return LowerAscii(text);
  std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(folded, &std::free);
  return std::string(reinterpret_cast<const char*>(folded), static_cast<std::size_t>(length));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // The length test holds for ASCII only. The Kelvin sign takes three bytes but folds to the
  // one-byte "k", so it equals "K".
  if (IsAscii(a) && IsAscii(b)) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
      if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
  }
  return CaseFold(a) == CaseFold(b);
}

}  // namespace Halvex::Tools
