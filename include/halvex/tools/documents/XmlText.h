#pragma once
// What an XML 1.0 file can carry, for the writers of the settings store and the data
// documents: a text is valid UTF-8 made only of the characters XML allows (tab, line feed,
// carriage return, U+0020 to U+D7FF, U+E000 to U+FFFD, U+10000 to U+10FFFF); a name is such
// a text that also follows the XML name rule (a letter, '_' or ':' first, then letters,
// digits, '-', '.', ...).
//
// A setter or a writer that is given a text outside these rules throws InvalidXmlText rather
// than write a file that no standard XML reader accepts.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Halvex::Tools {

// A key, name or value that an XML 1.0 file cannot carry. what() names the item (a settings
// key, an attribute or element) and says what is wrong and at which byte.
class InvalidXmlText : public std::invalid_argument {
 public:
  // The error with `message` as what() for a text refused at byte `offset` (Offset()).
  InvalidXmlText(const std::string& message, size_t offset) : std::invalid_argument(message), offset_(offset) {}
  // The byte of the refused text at which the first character XML cannot carry starts.
  size_t Offset() const { return offset_; }

 private:
  size_t offset_;
};

namespace XmlText {

inline constexpr size_t npos = static_cast<size_t>(-1);

// The byte offset of the first character of `text` that an XML text cannot hold (an invalid
// UTF-8 sequence included); npos when there is none.
size_t FirstInvalidCharacter(std::string_view text);
bool IsValidText(std::string_view text);
// The byte offset at which `name` stops being an XML name (0 for an empty name); npos when
// it is one.
size_t FirstInvalidNameCharacter(std::string_view name);
bool IsValidName(std::string_view name);

// Throw InvalidXmlText, its message beginning with `what` ("settings key \"A.B\"",
// "attribute \"name\""), when the text or name is not valid.
void RequireText(std::string_view text, std::string_view what);
void RequireName(std::string_view name, std::string_view what);

}  // namespace XmlText
}  // namespace Halvex::Tools
