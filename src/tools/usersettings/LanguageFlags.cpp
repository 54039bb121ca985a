/*
 * Keeps one on/off flag for each of three languages and converts the set to and from a short text
 * of ascending positions. Slot guards the array, so a language value outside 0 to 2 reads as false
 * and setting it does nothing.
 */
#include "halvex/tools/usersettings/LanguageFlags.h"

#include <optional>

#include "halvex/math/StringConvert.h"

namespace Halvex::Tools {

namespace {

// The position of a language in the flags, or -1 for a value that is not a language.
int Slot(SpotPartsTreeLanguage language) {
  const auto value = static_cast<int64_t>(language);
  return value >= 0 && value < 3 ? static_cast<int>(value) : -1;
}

}  // namespace

bool LanguageFlags::LanguageFlag(SpotPartsTreeLanguage language) const {
  const int slot = Slot(language);
  return slot >= 0 && flags_[static_cast<size_t>(slot)];
}

void LanguageFlags::SetLanguageFlag(SpotPartsTreeLanguage language, bool value) {
  const int slot = Slot(language);
  if (slot >= 0) flags_[static_cast<size_t>(slot)] = value;
}

// Flags 0 and 2 give "0,2"; no flag set gives an empty text, which SetLanguageFlagsText accepts as
// no language.
std::string LanguageFlags::LanguageFlagsText() const {
  std::string text;
  for (size_t i = 0; i < flags_.size(); ++i) {
    if (!flags_[i]) continue;
    if (!text.empty()) text += ',';
    text += std::to_string(i);
  }
  return text;
}

bool LanguageFlags::SetLanguageFlagsText(std::string_view text) {
  // Parsing goes into a local array, so a refused text leaves the current flags untouched. "0,2"
  // is accepted, while "2,0", "1,1" and "3" are refused.
  std::array<bool, 3> parsed{};
  int last = -1;
  size_t position = 0;
  while (position < text.size()) {
    const size_t comma = text.find(',', position);
    const std::string_view item = text.substr(position, comma == std::string_view::npos ? comma : comma - position);
    const std::optional<int32_t> value = Math::StringConvert::ParseInt32(item);
    // Ascending without repeats, as LanguageFlagsText writes them.
    if (!value || *value < 0 || *value > 2 || *value <= last) return false;
    parsed[static_cast<size_t>(*value)] = true;
    last = *value;
    if (comma == std::string_view::npos) break;
    position = comma + 1;
    // Without this check the loop would simply end here and "0," would pass as "0".
    if (position == text.size()) return false;  // trailing comma
  }
  flags_ = parsed;
  return true;
}

}  // namespace Halvex::Tools
