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

std::string EscapeCarriageReturnsInText(std::string_view xml) {
  std::string result;
  size_t from = 0;
  for (size_t i = xml.find_first_of("<\r"); i != std::string_view::npos; i = xml.find_first_of("<\r", i)) {
    if (xml[i] == '<') {
      i = EndOfMarkup(xml, i);
      continue;
    }
    if (result.empty()) result.reserve(xml.size() + 16);
    result.append(xml.substr(from, i - from)).append("&#13;");
    from = ++i;
  }
  if (from == 0) return std::string(xml);
  result.append(xml.substr(from));
  return result;
}

}  // namespace Halvex::Tools::XmlFile
