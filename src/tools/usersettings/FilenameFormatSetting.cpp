/*
 * Builds a file name from a user-defined pattern in which {key} stands for a field value and
 * doubled braces stand for literal ones. MakeFileName scans the pattern once and passes field
 * values and literal text through the same character check, so neither can introduce a folder
 * separator. The pattern and the replacement text come from XML through ReadXml and go back
 * through WriteXml.
 */
#include "halvex/tools/usersettings/FilenameFormatSetting.h"

#include <stdexcept>

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;

namespace {

bool IsInvalidFileNameChar(char c) {
  switch (c) {
    case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
      return true;
    default:
      // The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 text, would
      // otherwise be negative and count as control characters.
      return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  }
}

std::string Sanitized(std::string_view value, const std::string& replacement) {
  std::string text;
  for (char c : value) {
    if (IsInvalidFileNameChar(c))
      text += replacement;
    else
      text += c;
  }
  return text;
}

// An empty replacement is valid and simply drops the invalid characters.
bool IsValidReplacement(std::string_view replacement) {
  for (char c : replacement)
    if (IsInvalidFileNameChar(c)) return false;
  return true;
}

}  // namespace

std::string FilenameFormatSetting::MakeFileName(
    const std::vector<std::pair<std::string, std::string>>& fields) const {
  // A replacement that is itself a separator would let a value add folders again.
  const std::string replacement = IsValidReplacement(InvalidCharReplacement) ? InvalidCharReplacement : "_";
  // With the pattern "{a}-{{x}}", the field a = "P/1" and the replacement "_", the result is
  // "P_1-{x}".
  std::string name;
  for (size_t i = 0; i < Format.size(); ++i) {
    const char c = Format[i];
    if (c == '{') {
      if (i + 1 < Format.size() && Format[i + 1] == '{') {
        name += '{';
        ++i;
        continue;
      }
      const size_t close = Format.find('}', i + 1);
      if (close == std::string::npos) throw std::invalid_argument("Unbalanced '{' in the file name format");
      const std::string_view field = std::string_view(Format).substr(i + 1, close - i - 1);
      // The first field with this key is used; a key that is not among the fields adds nothing and
      // raises no error.
      for (const auto& [key, value] : fields) {
        if (key == field) {
          name += Sanitized(value, replacement);
          break;
        }
      }
      // Continue after the closing brace, so that it is not taken for an unbalanced one.
      i = close;
    } else if (c == '}') {
      if (i + 1 < Format.size() && Format[i + 1] == '}') {
        name += '}';
        ++i;
        continue;
      }
      throw std::invalid_argument("Unbalanced '}' in the file name format");
    } else {
      // Literal text of the pattern is the user's own but still must not make folders.
      name += IsInvalidFileNameChar(c) ? replacement : std::string(1, c);
    }
  }
  return name;
}

bool FilenameFormatSetting::ReadXml(const pugi::xml_node& root) {
  *this = Defaults();
  if (!TryRead(root, "pattern", Format, Presence::Optional) ||
      !TryRead(root, "replacement", InvalidCharReplacement, Presence::Optional))
    return false;
  return true;
}

void FilenameFormatSetting::WriteXml(pugi::xml_node& root) const {
  SetText(root, "pattern", Format);
  SetText(root, "replacement", InvalidCharReplacement);
}

}  // namespace Halvex::Tools
