#pragma once
// The file form of a settings store:
//   <?xml version="1.0" encoding="utf-8"?>
//   <Settings format="1">
//     <Item key="StaticSettings.UndoMaxCount" value="20" />
//   </Settings>
// Written by hand (one pass over the keys, no document tree) and read either by a quick
// reader that knows only the exact layout written here or, for anything else (files edited
// by hand, other encodings), with pugixml.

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

using Items = std::vector<std::pair<std::string_view, std::string_view>>;

// Bytes Write will produce for these keys and values.
size_t WrittenSize(const std::pair<std::string_view, std::string_view>* entries, size_t count);
// Writes the whole file form to `out`, which must have room for WrittenSize bytes; returns
// the end of what was written.
char* Write(char* out, const std::pair<std::string_view, std::string_view>* entries, size_t count);

using KeyHash = size_t (*)(std::string_view key);

// Parses `buffer` in place and appends the items' key and value texts to `items` in file
// order (on failure `items` may hold extra entries past its old size), and to `hashes`
// hash(key) of each of them in the same order (`hashes` is cleared first). The texts lie in
// `buffer` unless pugixml had to convert the encoding, in which case they lie in `document`;
// both must outlive the result. False for anything but a well-formed settings file. The
// quick reader hashes each key as it reads it, while its bytes are still at hand, so a large
// file's keys are not read from memory a second time.
bool Parse(std::string& buffer, pugi::xml_document& document, Items& items, KeyHash hash, std::vector<size_t>& hashes);

}  // namespace Halvex::Tools::SettingsXml
