#include "SettingsXml.h"

#include <pugixml.hpp>

#include <cstring>

namespace Halvex::Tools::SettingsXml {
namespace {

// Attribute text: markup characters become entities and control characters character
// references, so that line breaks, tabs and leading or trailing blanks read back unchanged.
void AppendEscaped(std::string& out, std::string_view text) {
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const char* entity = nullptr;
    char reference[8];
    switch (c) {
      case '&': entity = "&amp;"; break;
      case '<': entity = "&lt;"; break;
      case '>': entity = "&gt;"; break;
      case '"': entity = "&quot;"; break;
      default:
        if (c < 0x20) {
          reference[0] = '&';
          reference[1] = '#';
          size_t n = 2;
          if (c >= 10) reference[n++] = static_cast<char>('0' + c / 10);
          reference[n++] = static_cast<char>('0' + c % 10);
          reference[n++] = ';';
          reference[n] = '\0';
          entity = reference;
        }
        break;
    }
    if (!entity) continue;
    out.append(text.data() + run, i - run);
    out.append(entity);
    run = i + 1;
  }
  out.append(text.data() + run, text.size() - run);
}

// pugixml drops text outside the root element without complaint; a file that ends in text
// was cut off or written over.
bool HasTextAfterLastTag(std::string_view buffer) {
  const size_t last = buffer.rfind('>');
  const size_t from = last == std::string_view::npos ? 0 : last + 1;
  return buffer.find_first_not_of(std::string_view(" \t\r\n\0", 5), from) != std::string_view::npos;
}

}  // namespace

void WriteHeader(std::string& out) {
  out.append("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<");
  out.append(RootName);
  out.append(" format=\"1\">\n");
}

void WriteItem(std::string& out, std::string_view key, std::string_view value) {
  out.append("  <");
  out.append(ItemName);
  out.append(" key=\"");
  AppendEscaped(out, key);
  out.append("\" value=\"");
  AppendEscaped(out, value);
  out.append("\" />\n");
}

void WriteFooter(std::string& out) {
  out.append("</");
  out.append(RootName);
  out.append(">\n");
}

bool Parse(std::string& buffer, pugi::xml_document& document,
           std::vector<std::pair<const char*, const char*>>& items) {
  // No whitespace conversion in attributes: values keep their tabs and line breaks.
  const unsigned int options = pugi::parse_minimal | pugi::parse_escapes;
  if (HasTextAfterLastTag(buffer)) return false;
  if (!document.load_buffer_inplace(buffer.data(), buffer.size(), options, pugi::encoding_auto)) return false;
  // pugixml accepts several top-level elements; in a settings file that means it was
  // damaged (two writes run together, say).
  size_t elements = 0;
  for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
    if (node.type() == pugi::node_element) ++elements;
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) return false;
  }
  const pugi::xml_node root = document.document_element();
  if (elements != 1 || RootName != root.name()) return false;

  for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element || ItemName != child.name()) continue;
    const pugi::xml_attribute key = child.attribute("key");
    if (!key) return false;
    items.emplace_back(key.value(), child.attribute("value").value());
  }
  return true;
}

}  // namespace Halvex::Tools::SettingsXml
