/*
 * Maps the three languages to their names and back.
 */
#include "halvex/tools/reference/SpotPartsTreeLanguage.h"

namespace Halvex::Tools {

std::string_view SpotPartsTreeLanguageName(SpotPartsTreeLanguage language) {
  switch (language) {
    case SpotPartsTreeLanguage::Japanese: return "Japanese";
    case SpotPartsTreeLanguage::Chinese: return "Chinese";
    case SpotPartsTreeLanguage::English: return "English";
  }
  return {};
}

// Matches the exact spelling given by SpotPartsTreeLanguageName, so "english" gives nullopt. A new
// language must be added to this list as well as to the switch.
std::optional<SpotPartsTreeLanguage> ParseSpotPartsTreeLanguage(std::string_view name) {
  for (SpotPartsTreeLanguage language :
       {SpotPartsTreeLanguage::Japanese, SpotPartsTreeLanguage::Chinese, SpotPartsTreeLanguage::English})
    if (SpotPartsTreeLanguageName(language) == name) return language;
  return std::nullopt;
}

}  // namespace Halvex::Tools
