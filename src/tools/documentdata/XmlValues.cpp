/*
 * Turns attribute text into typed values and back by exact rules: no blanks around a number, no
 * leading '+', no infinities. The numeric readers share one parser and differ only in the type
 * they ask for, which also sets the range. Failures leave through ThrowMalformed with the
 * attribute's name, so a caller sees either a usable value or an exception.
 */
#include "tools/documentdata/XmlValues.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Halvex::Tools::DocumentDataXml {

void ThrowMalformed(const char* what) {
  throw std::invalid_argument(std::string("malformed value: ") + what);
}

namespace {

// The whole text must be consumed: "12" gives 12, but "12mm" stops at 'm' and throws, as does "
// 12", because from_chars skips no blanks. A number too large for T is reported as an error too,
// so 40000 read as int16_t throws.
template <class T>
T ParseNumber(std::string_view text, const char* name) {
  T value{};
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || text.empty()) ThrowMalformed(name);
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars accepts "inf" and "nan" as floating-point text, so they have to be refused here.
    if (!std::isfinite(value)) ThrowMalformed(name);
  }
  return value;
}

}  // namespace

double ReadDouble(const pugi::xml_node& node, const char* name, double defaultValue) {
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return defaultValue;
  return ParseNumber<double>(attribute.value(), name);
}

int32_t ReadInt32(const pugi::xml_node& node, const char* name, int32_t defaultValue) {
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return defaultValue;
  return ParseNumber<int32_t>(attribute.value(), name);
}

int16_t ReadInt16(const pugi::xml_node& node, const char* name, int16_t defaultValue) {
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return defaultValue;
  return ParseNumber<int16_t>(attribute.value(), name);
}

// The comparison is exact: "True", "1" and an empty text all throw.
bool ReadBoolean(const pugi::xml_node& node, const char* name, bool defaultValue) {
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return defaultValue;
  std::string_view text = attribute.value();
  if (text == "true") return true;
  if (text == "false") return false;
  ThrowMalformed(name);
}

std::string ReadString(const pugi::xml_node& node, const char* name, const std::string& defaultValue) {
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return defaultValue;
  return attribute.value();
}

std::string RequireString(const pugi::xml_node& node, const char* name) {
  // pugixml gives an empty text for an absent attribute, so the one check below covers both
  // missing and empty.
  std::string value = node.attribute(name).value();
  if (value.empty()) ThrowMalformed(name);
  return value;
}

// For "1.5 0.5" the first piece is characters 0 to 3; the search resumes at 3, skips the blank and
// takes 4 to 7. Runs of spaces and trailing spaces are skipped, and an empty text gives an empty
// list. A tab is no separator: it stays in the piece, which then throws.
std::vector<double> ParseDoubles(std::string_view text) {
  std::vector<double> values;
  size_t position = 0;
  while (position < text.size()) {
    size_t start = text.find_first_not_of(' ', position);
    if (start == std::string_view::npos) break;
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    values.push_back(ParseNumber<double>(text.substr(start, end - start), "number list"));
    position = end;
  }
  return values;
}

std::string FormatDoubles(const std::vector<double>& values) {
  std::string text;
  char buffer[64];
  for (double value : values) {
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The separator goes before each number but the first, so none trails at the end.
    if (!text.empty()) text += ' ';
    text.append(buffer, error == std::errc() ? end : buffer);
  }
  return text;
}

void WriteDouble(pugi::xml_node& node, const char* name, double value) {
  // Shortest text that reads back as the same double.
  char buffer[64];
  // The longest shortest-form double takes 24 characters, as in -2.2250738585072014e-308, so the
  // buffer has room to spare.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  node.append_attribute(name) = std::string(buffer, error == std::errc() ? end : buffer).c_str();
}

void WriteInt32(pugi::xml_node& node, const char* name, int32_t value) {
  node.append_attribute(name) = std::to_string(value).c_str();
}

void WriteBoolean(pugi::xml_node& node, const char* name, bool value) {
  node.append_attribute(name) = value ? "true" : "false";
}

void WriteString(pugi::xml_node& node, const char* name, const std::string& value) {
  node.append_attribute(name) = value.c_str();
}

}  // namespace Halvex::Tools::DocumentDataXml
