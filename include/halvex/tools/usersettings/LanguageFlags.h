#pragma once
// Which spot-parts tree languages a settings object holds entries for. The settings
// objects that keep data per parts catalogue (insert lengths, cut lengths, weights and the
// fabrication databases) carry one flag per language; a settings dialog marks all three
// before it lets the user edit them.

#include <array>
#include <string>
#include <string_view>

#include "halvex/tools/reference/SpotPartsTreeLanguage.h"

namespace Halvex::Tools {

class LanguageFlags {
 public:
  // Reads false for a value that is not one of the three languages.
  bool LanguageFlag(SpotPartsTreeLanguage language) const;
  // Write; a value that is not one of the three languages is ignored.
  void LanguageFlag(SpotPartsTreeLanguage language, bool value) { SetLanguageFlag(language, value); }
  // Sets the flag of one language; a value that is not one of the three is ignored.
  void SetLanguageFlag(SpotPartsTreeLanguage language, bool value);

  // The flags as stored: the languages' numbers, comma separated ("0,2"), ascending.
  std::string LanguageFlagsText() const;
  // Parses LanguageFlagsText's form, each number read by the library's number rule (blanks
  // around it and a '+' allowed); false (and no change) for anything else: repeats, numbers
  // out of order or other than 0 to 2, empty items.
  bool SetLanguageFlagsText(std::string_view text);

  friend bool operator==(const LanguageFlags&, const LanguageFlags&) = default;

 private:
  std::array<bool, 3> flags_{};
};

}  // namespace Halvex::Tools
