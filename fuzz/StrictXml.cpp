#include "StrictXml.h"

#include <expat.h>

#include <climits>
#include <memory>
#include <string>

namespace Halvex::Fuzzing {

namespace {

// Whether the byte at `at` lies in a name of a tag: after a '<', outside quotes and with no
// '>' since.
bool InTagName(std::string_view text, size_t at) {
  const size_t open = text.rfind('<', at);
  if (open == std::string_view::npos) return false;
  char quote = 0;
  for (size_t p = open + 1; p < at; ++p) {
    const char c = text[p];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return false;
    }
  }
  return quote == 0;
}

// The text with the non-ASCII character at `at` replaced by as many 'x' as it has bytes.
std::string Masked(std::string_view text, size_t at) {
  std::string copy(text);
  size_t end = at + 1;
  while (end < copy.size() && (static_cast<unsigned char>(copy[end]) & 0xC0) == 0x80) ++end;
  for (size_t p = at; p < end; ++p) copy[p] = 'x';
  return copy;
}

}  // namespace

bool IsWellFormedXml(std::string_view text) {
  if (text.size() > static_cast<size_t>(INT_MAX)) return false;
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                             &XML_ParserFree);
  if (!parser) return false;
  if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE) == XML_STATUS_OK) return true;
  // expat keeps the name characters of the fourth edition of XML 1.0 (Unicode 2.0); the
  // library writes the fifth edition's, which allow more letters past ASCII. A name
  // character past ASCII that expat does not know is no fault of the writer.
  const XML_Index at = XML_GetCurrentByteIndex(parser.get());
  if (XML_GetErrorCode(parser.get()) != XML_ERROR_INVALID_TOKEN || at < 0) return false;
  const size_t byte = static_cast<size_t>(at);
  for (size_t p = byte; p < text.size() && text[p] != '>'; ++p)
    if (static_cast<unsigned char>(text[p]) >= 0x80 && InTagName(text, p)) return IsWellFormedXml(Masked(text, p));
  return false;
}

}  // namespace Halvex::Fuzzing
