#pragma once
// A file's bytes brought to checked UTF-8 before pugixml sees them. pugixml reads many files
// that are not well-formed XML 1.0 (any bytes as UTF-8, control characters, references to
// characters XML does not have, undefined entities, '<' in attribute values) and ignores
// an encoding it does not know; what it read would then be written back in another form, or
// in a form no XML reader accepts. Such a file is refused here instead, so that whatever
// loads saves again as the same content.

#include <string>

namespace Halvex::Tools::XmlInput {

enum class Encoding {
  Declared,  // from the byte order mark, the byte pattern of "<?xml" or the declaration
  Utf8,      // UTF-8 only (a byte order mark allowed)
};

// Converts `buffer` in place to UTF-8 (UTF-16 and UTF-32 with either byte order, ISO-8859-1
// and US-ASCII are converted; a UTF-8 byte order mark stays) and checks the text. False,
// with `buffer` in any state, for an encoding that is unknown or does not match the bytes,
// bytes that are not text in that encoding, a character XML 1.0 does not allow (raw or as a
// reference), a reference to an entity other than the five predefined ones, or a '<' in an
// attribute value.
bool ToCheckedUtf8(std::string& buffer, Encoding encoding);

}  // namespace Halvex::Tools::XmlInput
