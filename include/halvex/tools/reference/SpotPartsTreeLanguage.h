#pragma once
// The languages of the spot-parts catalogue (and of the value lists).

#include <cstdint>
#include <optional>
#include <string_view>

namespace Halvex::Tools {

enum class SpotPartsTreeLanguage : int32_t {
  Japanese = 0,
  Chinese = 1,
  English = 2,
};

// The enumerator's own name ("Japanese", "Chinese", "English"); used as a key in files.
// A value outside the enumeration gives "".
std::string_view SpotPartsTreeLanguageName(SpotPartsTreeLanguage language);
// The enumerator of a name written by SpotPartsTreeLanguageName (exact spelling); empty for
// any other text.
std::optional<SpotPartsTreeLanguage> ParseSpotPartsTreeLanguage(std::string_view name);

}  // namespace Halvex::Tools
