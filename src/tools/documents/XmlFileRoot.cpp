#include "tools/documents/XmlFileRoot.h"

#include <string_view>

#include "tools/documents/XmlInput.h"

namespace Halvex::Tools::XmlFile {

namespace {

// pugixml loses top-level text that runs to the end of the buffer even when asked to keep
// top-level text, so the end is looked at in the raw bytes (NUL for UTF-16 and padding).
bool EndsInText(std::string_view buffer) {
  const size_t last = buffer.rfind('>');
  const size_t from = last == std::string_view::npos ? 0 : last + 1;
  return buffer.find_first_not_of(std::string_view(" \t\r\n\0", 5), from) != std::string_view::npos;
}

}  // namespace

pugi::xml_node ParseWholeFile(std::string& buffer, pugi::xml_document& document, unsigned int options,
                              pugi::xml_encoding encoding) {
  const XmlInput::Encoding expected =
      encoding == pugi::encoding_utf8 ? XmlInput::Encoding::Utf8 : XmlInput::Encoding::Declared;
  if (!XmlInput::ToCheckedUtf8(buffer, expected)) return {};
  if (EndsInText(buffer)) return {};
  // Fragment parsing keeps other top-level text in the tree, where it can be seen.
  options |= pugi::parse_fragment | pugi::parse_cdata;
  if (!document.load_buffer_inplace(buffer.data(), buffer.size(), options, pugi::encoding_utf8)) return {};
  pugi::xml_node root;
  for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
    switch (node.type()) {
      case pugi::node_element:
        if (root) return {};
        root = node;
        break;
      case pugi::node_pcdata:
      case pugi::node_cdata:
        return {};
      default:  // declaration, doctype, comment, processing instruction
        break;
    }
  }
  return root;
}

}  // namespace Halvex::Tools::XmlFile
