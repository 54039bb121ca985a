#pragma once
// Conversions between attribute texts and values for the reference documents. The readers
// throw std::invalid_argument for a text that is not a valid value, which makes the
// document's load fail and leaves the document unchanged.

#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/drawing/Color.h"

namespace Halvex::Tools::ReferenceXml {

int64_t ParseInteger(std::string_view text, int64_t min, int64_t max);
double ParseDouble(std::string_view text);
bool ParseBoolean(std::string_view text);
// "AARRGGBB" or "RRGGBB" (opaque), hexadecimal, with an optional leading "#".
Color ParseColor(std::string_view text);

std::string FormatDouble(double value);
std::string FormatColor(const Color& color);

// Reads a required attribute; throws when it is missing.
std::string_view Required(const pugi::xml_node& node, const char* name);
int32_t RequiredInt(const pugi::xml_node& node, const char* name, int32_t min, int32_t max);
double RequiredDouble(const pugi::xml_node& node, const char* name);
// Optional attributes: the fallback when missing, a throw when present but malformed.
std::string OptionalText(const pugi::xml_node& node, const char* name, std::string_view fallback = {});
int32_t OptionalInt(const pugi::xml_node& node, const char* name, int32_t fallback, int32_t min, int32_t max);
double OptionalDouble(const pugi::xml_node& node, const char* name, double fallback);
bool OptionalBool(const pugi::xml_node& node, const char* name, bool fallback);
std::optional<bool> OptionalBoolean(const pugi::xml_node& node, const char* name);

void SetText(pugi::xml_node& node, const char* name, std::string_view value);
void SetInt(pugi::xml_node& node, const char* name, int64_t value);
void SetDouble(pugi::xml_node& node, const char* name, double value);
void SetBool(pugi::xml_node& node, const char* name, bool value);

// Splits "a,b , c" into trimmed, non-empty words.
std::vector<std::string> SplitWords(std::string_view text);
std::string JoinWords(const std::vector<std::string>& words);

// The folder with one separator at its end; "" stays "".
std::string WithTrailingSeparator(std::string folder);
bool IsDirectory(const std::string& path);
bool IsAbsolutePath(std::string_view path);

}  // namespace Halvex::Tools::ReferenceXml
