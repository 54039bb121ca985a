#pragma once
// The file form of a settings store:
//   <?xml version="1.0" encoding="utf-8"?>
//   <Settings format="1">
//     <Item key="StaticSettings.UndoMaxCount" value="20" />
//   </Settings>
// Written by hand (one pass over the keys, no document tree) and read with pugixml.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
}

namespace Halvex::Tools::SettingsXml {

inline constexpr std::string_view RootName = "Settings";
inline constexpr std::string_view ItemName = "Item";

void WriteHeader(std::string& out);
void WriteItem(std::string& out, std::string_view key, std::string_view value);
void WriteFooter(std::string& out);

// Parses `buffer` in place (it must outlive `document` and the result) and lists the items'
// key and value texts in file order. False for anything but a well-formed settings file.
bool Parse(std::string& buffer, pugi::xml_document& document,
           std::vector<std::pair<const char*, const char*>>& items);

}  // namespace Halvex::Tools::SettingsXml
