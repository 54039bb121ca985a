#include "tools/documents/XmlFileRoot.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/XmlText.h"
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

bool IsAsciiName(const char* name) {
  for (; *name; ++name)
    if (static_cast<unsigned char>(*name) >= 0x80) return false;
  return true;
}

// What pugixml lets through in names and attributes: a name past ASCII is checked against
// the XML name rule (pugixml takes any such byte as a name character), and an element may
// not have two attributes of one name (pugixml keeps both, and a writer would repeat them).
bool NamesAreValid(const pugi::xml_node& top) {
  struct Walker : pugi::xml_tree_walker {
    bool valid = true;
    std::vector<const char*> names;
    bool for_each(pugi::xml_node& node) override {
      if (node.type() != pugi::node_element && node.type() != pugi::node_pi) return true;
      if (!Check(node.name())) return valid = false;
      if (node.type() != pugi::node_element) return true;
      names.clear();
      for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        if (!Check(attribute.name())) return valid = false;
        names.push_back(attribute.name());
      }
      if (names.size() > 16) {
        std::sort(names.begin(), names.end(), [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
        for (size_t i = 1; i < names.size(); ++i)
          if (std::strcmp(names[i - 1], names[i]) == 0) return valid = false;
      } else {
        // A few attributes, the common case: each against the ones before it.
        for (size_t i = 1; i < names.size(); ++i)
          for (size_t j = 0; j < i; ++j)
            if (names[i][0] == names[j][0] && std::strcmp(names[i], names[j]) == 0) return valid = false;
      }
      return true;
    }
    static bool Check(const char* name) { return IsAsciiName(name) || XmlText::IsValidName(name); }
  } walker;
  pugi::xml_node node = top;
  node.traverse(walker);
  return walker.valid;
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
  if (root && !NamesAreValid(document)) return {};
  return root;
}

}  // namespace Halvex::Tools::XmlFile
