#pragma once
// Strict reading and exact writing of the attribute values of the user settings files.
// A Read* function returns false when the attribute is present but does not parse, or when
// it is required and missing; an optional missing attribute leaves the value as it is.

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <string_view>

#include "halvex/tools/drawing/Color.h"

namespace Halvex::Tools::UserSettingsXml {

enum class Presence { Optional, Required };

bool ParseDouble(std::string_view text, double& value);
bool ParseInt32(std::string_view text, int32_t& value);
bool ParseBool(std::string_view text, bool& value);
// "#AARRGGBB" (or "#RRGGBB", read as opaque).
bool ParseColor(std::string_view text, Color& value);

std::string FormatDouble(double value);
std::string FormatColor(Color value);

bool ReadText(const pugi::xml_node& node, const char* name, std::string& value, Presence presence);
bool ReadDouble(const pugi::xml_node& node, const char* name, double& value, Presence presence);
bool ReadInt32(const pugi::xml_node& node, const char* name, int32_t& value, Presence presence);
bool ReadBool(const pugi::xml_node& node, const char* name, bool& value, Presence presence);
bool ReadColor(const pugi::xml_node& node, const char* name, Color& value, Presence presence);

void WriteText(pugi::xml_node& node, const char* name, std::string_view value);
void WriteDouble(pugi::xml_node& node, const char* name, double value);
void WriteInt32(pugi::xml_node& node, const char* name, int32_t value);
void WriteBool(pugi::xml_node& node, const char* name, bool value);
void WriteColor(pugi::xml_node& node, const char* name, Color value);

}  // namespace Halvex::Tools::UserSettingsXml
