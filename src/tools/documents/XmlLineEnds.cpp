#include "tools/documents/XmlLineEnds.h"

namespace Halvex::Tools::XmlFile {

namespace {

// The position just past the markup that starts at `at` (on its '<').
size_t EndOfMarkup(std::string_view xml, size_t at) {
  const auto past = [&](std::string_view close) {
    const size_t end = xml.find(close, at);
    return end == std::string_view::npos ? xml.size() : end + close.size();
  };
  const std::string_view rest = xml.substr(at);
  if (rest.starts_with("<!--")) return past("-->");
  if (rest.starts_with("<![CDATA[")) return past("]]>");
  if (rest.starts_with("<?")) return past("?>");
  // A tag, or the doctype with its internal subset in brackets; quoted text may hold '>'.
  char quote = 0;
  int brackets = 0;
  for (size_t i = at + 1; i < xml.size(); ++i) {
    const char c = xml[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '[') {
      ++brackets;
    } else if (c == ']') {
      --brackets;
    } else if (c == '>' && brackets <= 0) {
      return i + 1;
    }
  }
  return xml.size();
}

}  // namespace

std::string EscapeCarriageReturnsInText(std::string xml) {
  // Most documents hold no carriage return at all: they are handed back as they are.
  if (xml.find('\r') == std::string::npos) return xml;
  const std::string_view text(xml);
  std::string result;
  result.reserve(xml.size() + 16);
  size_t from = 0;
  for (size_t i = text.find_first_of("<\r"); i != std::string_view::npos; i = text.find_first_of("<\r", i)) {
    if (text[i] == '<') {
      i = EndOfMarkup(text, i);
      continue;
    }
    result.append(text.substr(from, i - from)).append("&#13;");
    from = ++i;
  }
  result.append(text.substr(from));
  return result;
}

}  // namespace Halvex::Tools::XmlFile
