#pragma once
// Comparing texts without regard to letter case, for every script, not only ASCII.

#include <string>
#include <string_view>

namespace Halvex::Tools {

// The full Unicode case folding of a UTF-8 text, composed (NFC) so that equal texts in
// different normal forms fold alike: "Straße" and "STRASSE" both give "strasse", "Ä" and "ä"
// both "ä". A text that is not valid UTF-8 has its ASCII letters lowered and every other byte
// kept.
std::string CaseFold(std::string_view text);

// Whether two texts are equal after CaseFold.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The ordinal comparison without regard to case that file names get on the host platform:
// culture-invariant, character by character, each mapped to its simple uppercase (one
// character to one character, no normalisation), so "strasse" and "STRASSE" are equal but
// "strasse" and "straße" are not. Bytes that are not valid UTF-8 are compared as they are,
// ASCII letters without case.
bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b);

}  // namespace Halvex::Tools
