#include "halvex/tools/documents/DataDocument.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <istream>
#include <streambuf>
#include <ostream>
#include <sstream>
#include <system_error>
#include <vector>

#include "halvex/os/FileSystem.h"
#include "halvex/tools/documents/XmlText.h"
#include "tools/documents/XmlFileRoot.h"
#include "tools/documents/XmlLineEnds.h"

namespace Halvex::Tools {

// An element whose only content is blanks keeps them as its text, so that such a text reads
// back as written.
unsigned int DataDocument::ParseOptions() const { return pugi::parse_default | pugi::parse_ws_pcdata_single; }

namespace {

// Every name and text the document put into its tree, checked before anything is written:
// pugixml writes whatever it holds, well-formed or not.
void RequireWritable(const pugi::xml_node& top) {
  struct Walker : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override {
      switch (node.type()) {
        case pugi::node_element: {
          const std::string element = std::string("element \"") + node.name() + "\"";
          XmlText::RequireName(node.name(), element);
          for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
            XmlText::RequireName(a.name(), "an attribute name of " + element);
            XmlText::RequireText(a.value(), std::string("attribute \"") + a.name() + "\" of " + element);
          }
          break;
        }
        case pugi::node_pcdata:
        case pugi::node_cdata:
          XmlText::RequireText(node.value(), std::string("the text in element \"") + node.parent().name() + "\"");
          break;
        case pugi::node_comment:
        case pugi::node_pi:
          XmlText::RequireText(node.value(), "a comment or processing instruction");
          break;
        default:
          break;
      }
      return true;
    }
  } walker;
  pugi::xml_node node = top;
  node.traverse(walker);
}

}  // namespace

bool DataDocument::LoadXml(std::string_view xml) {
  std::string buffer(xml);
  return LoadBuffer(buffer);
}

bool DataDocument::LoadBuffer(std::string& buffer) {
  pugi::xml_document parsed;
  // The encoding is taken from a byte order mark or the declaration; without either, UTF-8.
  pugi::xml_node root = XmlFile::ParseWholeFile(buffer, parsed, ParseOptions(), pugi::encoding_auto);
  if (!root || std::string_view(root.name()) != RootElementName()) return false;
  try {
    return LoadRoot(root);
  } catch (const std::exception&) {
    // A value the document could not convert: the content stays as it was.
    return false;
  }
}

bool DataDocument::Load(const std::string& path) {
  std::string contents;
  try {
    // A missing file is common (the user's copy of a file that has a default) and costs no
    // exception.
    if (!OS::ReadFileIfPresent(path, contents)) return false;
  } catch (const std::system_error&) {
    return false;
  }
  return LoadBuffer(contents);  // parsed where it was read, not copied
}

bool DataDocument::LoadBytes(std::string& bytes) { return LoadBuffer(bytes); }

bool DataDocument::Load(std::istream& stream) {
  if (!stream) return false;
  // Straight from the stream's buffer in blocks rather than a character at a time; like a
  // character iterator this leaves the stream's state as it is.
  std::streambuf* const source = stream.rdbuf();
  if (!source) return false;
  std::string contents;
  constexpr std::streamsize block = 16384;
  for (;;) {
    const size_t used = contents.size();
    contents.resize(used + static_cast<size_t>(block));
    const std::streamsize got = source->sgetn(contents.data() + used, block);
    contents.resize(used + static_cast<size_t>(std::max<std::streamsize>(got, 0)));
    if (got < block) break;
  }
  if (stream.bad()) return false;
  return LoadBuffer(contents);
}

std::string DataDocument::ToXml() const {
  pugi::xml_document doc;
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = doc.append_child(std::string(RootElementName()).c_str());
  root.append_attribute("format") = 1;
  WriteXml(root);
  RequireWritable(doc);
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
  return XmlFile::EscapeCarriageReturnsInText(out.str());
}

bool DataDocument::Save(const std::string& path) const {
  std::string error;
  return Save(path, error);
}

bool DataDocument::Save(const std::string& path, std::string& error) const {
  error.clear();
  try {
    OS::ReplaceFileContents(path, ToXml());
    return true;
  } catch (const std::system_error& failure) {
    error = failure.what();
    return false;
  } catch (const InvalidXmlText& failure) {
    error = path + ": " + failure.what();
    return false;
  }
}

bool DataDocument::Save(std::ostream& stream) const {
  std::string xml;
  try {
    xml = ToXml();
  } catch (const InvalidXmlText&) {
    return false;
  }
  stream.write(xml.data(), static_cast<std::streamsize>(xml.size()));
  return static_cast<bool>(stream);
}

unsigned int OpaqueContent::OpaqueParseOptions() {
  return pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_ws_pcdata_single;
}

namespace {

bool IsAsciiName(const char* name) {
  for (; *name; ++name)
    if (static_cast<unsigned char>(*name) >= 0x80) return false;
  return true;
}

bool IsName(const char* name) { return IsAsciiName(name) || XmlText::IsValidName(name); }

// Whether one of the element's attributes repeats another's name.
bool RepeatsAnAttribute(const pugi::xml_node& node, std::vector<const char*>& names) {
  names.clear();
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) names.push_back(a.name());
  if (names.size() > 16) {
    std::sort(names.begin(), names.end(), [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
    for (size_t i = 1; i < names.size(); ++i)
      if (std::strcmp(names[i - 1], names[i]) == 0) return true;
    return false;
  }
  for (size_t i = 1; i < names.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (names[i][0] == names[j][0] && std::strcmp(names[i], names[j]) == 0) return true;
  return false;
}

// Whether content kept as it stands can be written back as well-formed XML: what pugixml
// reads although XML does not allow it (names outside the XML name rule, pugixml taking any
// byte past ASCII for a name character; an attribute repeated) would be written back so.
// Documents that read their content into fields write names of their own instead.
bool KeepsWell(const pugi::xml_node& node, std::vector<const char*>& names) {
  if (node.type() != pugi::node_element && node.type() != pugi::node_pi) return true;
  if (!IsName(node.name())) return false;
  if (node.type() != pugi::node_element) return true;
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
    if (!IsName(a.name())) return false;
  return !RepeatsAnAttribute(node, names);
}

// Whether elements below `root` nest deeper than MaxNestingDepth, or hold what KeepsWell
// refuses; walked without recursion, as the file may nest far deeper than the stack would
// allow.
bool CannotBeKept(const pugi::xml_node& root) {
  struct Walker : pugi::xml_tree_walker {
    bool refused = false;
    std::vector<const char*> names;
    bool for_each(pugi::xml_node& node) override {
      // depth() is 0 for the root's children, which are level 1.
      if ((node.type() == pugi::node_element && depth() >= MaxNestingDepth) || !KeepsWell(node, names)) refused = true;
      return !refused;
    }
  } walker;
  if (!KeepsWell(root, walker.names)) return true;
  pugi::xml_node top = root;
  top.traverse(walker);
  return walker.refused;
}

}  // namespace

bool OpaqueContent::ReadContent(const pugi::xml_node& root) {
  if (CannotBeKept(root)) return false;
  std::vector<std::pair<std::string, std::string>> attributes;
  for (pugi::xml_attribute attribute = root.first_attribute(); attribute; attribute = attribute.next_attribute())
    if (std::string_view(attribute.name()) != "format") attributes.emplace_back(attribute.name(), attribute.value());
  std::ostringstream out;
  for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling())
    child.print(out, "", pugi::format_raw, pugi::encoding_utf8);
  // The content is kept as XML text: a carriage return read from "&#13;" stays a reference.
  content_ = XmlFile::EscapeCarriageReturnsInText(out.str());
  attributes_ = std::move(attributes);
  return true;
}

void OpaqueContent::WriteContent(pugi::xml_node& root) const {
  for (const auto& [name, value] : attributes_) root.append_attribute(name.c_str()) = value.c_str();
  if (content_.empty()) return;
  pugi::xml_document fragment;
  if (fragment.load_buffer(content_.data(), content_.size(), OpaqueParseOptions() | pugi::parse_fragment,
                           pugi::encoding_utf8)) {
    for (pugi::xml_node child = fragment.first_child(); child; child = child.next_sibling())
      root.append_copy(child);
  }
}

}  // namespace Halvex::Tools
