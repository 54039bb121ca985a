#pragma once
// Strict attribute reading for the document-data files. A present attribute that does not
// parse as its type throws, so DataDocument::Load rejects the whole file and the document
// keeps what it held; a missing attribute gives the caller's default.

#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Halvex::Tools::DocumentDataXml {

// Missing -> defaultValue; present but not a number -> std::invalid_argument.
double ReadDouble(const pugi::xml_node& node, const char* name, double defaultValue);
int32_t ReadInt32(const pugi::xml_node& node, const char* name, int32_t defaultValue);
int16_t ReadInt16(const pugi::xml_node& node, const char* name, int16_t defaultValue);
// Accepts "true"/"false" only.
bool ReadBoolean(const pugi::xml_node& node, const char* name, bool defaultValue);
std::string ReadString(const pugi::xml_node& node, const char* name, const std::string& defaultValue = {});
// A required, non-empty text attribute.
std::string RequireString(const pugi::xml_node& node, const char* name);

// A list of numbers written as "1.5 0.5 -2".
std::vector<double> ParseDoubles(std::string_view text);
std::string FormatDoubles(const std::vector<double>& values);

void WriteDouble(pugi::xml_node& node, const char* name, double value);
void WriteInt32(pugi::xml_node& node, const char* name, int32_t value);
void WriteBoolean(pugi::xml_node& node, const char* name, bool value);
void WriteString(pugi::xml_node& node, const char* name, const std::string& value);

// Fixed names of an enumeration: the text is looked up in the table, an unknown one throws.
template <class E, size_t N>
E ReadEnum(const pugi::xml_node& node, const char* name, E defaultValue,
           const std::pair<E, const char*> (&names)[N]);
template <class E, size_t N>
const char* EnumName(E value, const std::pair<E, const char*> (&names)[N]);

[[noreturn]] void ThrowMalformed(const char* what);

// Throws when two items share a key (names that must be unique within a file).
template <class T, class Key>
void RequireUnique(const std::vector<T>& items, Key key, const char* what) {
  for (size_t i = 0; i < items.size(); ++i)
    for (size_t j = i + 1; j < items.size(); ++j)
      if (key(items[i]) == key(items[j])) ThrowMalformed(what);
}

// The first item whose key equals the value.
template <class T, class Key, class V>
std::optional<T> FindBy(const std::vector<T>& items, Key key, const V& value) {
  for (const T& item : items)
    if (key(item) == value) return item;
  return std::nullopt;
}

template <class E, size_t N>
E ReadEnum(const pugi::xml_node& node, const char* name, E defaultValue,
           const std::pair<E, const char*> (&names)[N]) {
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return defaultValue;
  std::string_view text = attribute.value();
  for (const auto& [value, valueName] : names)
    if (text == valueName) return value;
  ThrowMalformed(name);
}

template <class E, size_t N>
const char* EnumName(E value, const std::pair<E, const char*> (&names)[N]) {
  for (const auto& [candidate, valueName] : names)
    if (candidate == value) return valueName;
  return names[0].second;
}

}  // namespace Halvex::Tools::DocumentDataXml
