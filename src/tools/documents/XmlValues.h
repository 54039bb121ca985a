#pragma once
// Conversions between attribute texts and values, shared by the XML documents of the tools
// library. Values are always written in one exact form: integers in decimal, numbers in the
// shortest text that reads back as the same double, booleans as "true"/"false", colours as
// eight hexadecimal ARGB digits.
//
// Numbers and booleans read by the library's one rule (Math::StringConvert::Parse*: blanks
// around ignored, a '+' allowed, "inf" and "nan" read as such, "True"/"1"/"0" read as
// booleans), the same as in the settings store. A document whose values have a range
// checks it in a way that also refuses "nan".
//
// Colours are read strictly unless a document asks for Reading::Tolerant (hand-edited
// installation files): then surrounding blanks and a colour with or without its '#' or alpha
// digits are read too.
//
// The Parse* and Required*/Optional* readers throw std::invalid_argument for a text that is
// not a valid value (DataDocument::LoadXml turns that into a failed load that leaves the
// document unchanged); the TryParse* functions answer an empty optional instead, and TryRead
// answers false.

#include <pugixml.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "halvex/tools/drawing/Color.h"

namespace Halvex::Tools::XmlValues {

enum class Reading { Strict, Tolerant };
// Whether a colour's text starts with '#' ("#AARRGGBB") or not ("AARRGGBB").
enum class ColorText { Hash, Bare };

std::optional<int64_t> TryParseInteger(std::string_view text, int64_t min, int64_t max);
std::optional<double> TryParseDouble(std::string_view text);
std::optional<bool> TryParseBoolean(std::string_view text);
// Six digits read as opaque. Strict reading wants the '#' exactly as `form` says.
std::optional<Color> TryParseColor(std::string_view text, ColorText form, Reading reading = Reading::Strict);

int64_t ParseInteger(std::string_view text, int64_t min, int64_t max);
double ParseDouble(std::string_view text);
bool ParseBoolean(std::string_view text);
Color ParseColor(std::string_view text, ColorText form, Reading reading = Reading::Strict);
// Numbers separated by spaces ("1.5 0.5 -2").
std::vector<double> ParseDoubleList(std::string_view text);

std::string FormatDouble(double value);
std::string FormatDoubleList(std::span<const double> values);
std::string FormatColor(const Color& color, ColorText form);

[[noreturn]] void ThrowMalformed(std::string_view what);

// Required attributes throw when missing.
std::string_view Required(const pugi::xml_node& node, const char* name);
// Missing and empty both throw.
std::string RequiredNonEmpty(const pugi::xml_node& node, const char* name);
int32_t RequiredInt(const pugi::xml_node& node, const char* name, int32_t min, int32_t max);
double RequiredDouble(const pugi::xml_node& node, const char* name);

// Optional attributes: the fallback when missing, a throw when present but malformed.
std::string OptionalText(const pugi::xml_node& node, const char* name, std::string_view fallback = {});
int32_t OptionalInt(const pugi::xml_node& node, const char* name, int32_t fallback, int32_t min, int32_t max);
// The whole range of the type.
int32_t OptionalInt(const pugi::xml_node& node, const char* name, int32_t fallback);
int16_t OptionalInt16(const pugi::xml_node& node, const char* name, int16_t fallback);
double OptionalDouble(const pugi::xml_node& node, const char* name, double fallback);
bool OptionalBool(const pugi::xml_node& node, const char* name, bool fallback);
std::optional<bool> OptionalBoolean(const pugi::xml_node& node, const char* name);

// Reads that answer false instead of throwing: for a present attribute that does not
// parse, or a required one that is missing. A missing optional attribute leaves the value.
enum class Presence { Optional, Required };
bool TryRead(const pugi::xml_node& node, const char* name, std::string& value, Presence presence);
bool TryRead(const pugi::xml_node& node, const char* name, double& value, Presence presence);
bool TryRead(const pugi::xml_node& node, const char* name, int32_t& value, Presence presence);
bool TryRead(const pugi::xml_node& node, const char* name, bool& value, Presence presence);
// "#AARRGGBB".
bool TryRead(const pugi::xml_node& node, const char* name, Color& value, Presence presence);

void SetText(pugi::xml_node& node, const char* name, std::string_view value);
void SetInt(pugi::xml_node& node, const char* name, int64_t value);
void SetDouble(pugi::xml_node& node, const char* name, double value);
void SetBool(pugi::xml_node& node, const char* name, bool value);
void SetColor(pugi::xml_node& node, const char* name, const Color& value, ColorText form);

// Fixed names of an enumeration: the text is looked up in the table; an unknown one throws.
template <class E, size_t N>
E OptionalEnum(const pugi::xml_node& node, const char* name, E fallback,
               const std::pair<E, const char*> (&names)[N]) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return fallback;
  const std::string_view text = attribute.value();
  for (const auto& [value, valueName] : names)
    if (text == valueName) return value;
  ThrowMalformed(name);
}

// The name of a value; the first name for a value the table does not hold.
template <class E, size_t N>
const char* EnumName(E value, const std::pair<E, const char*> (&names)[N]) {
  for (const auto& [candidate, valueName] : names)
    if (candidate == value) return valueName;
  return names[0].second;
}

}  // namespace Halvex::Tools::XmlValues
