/*
 * Holds the definitions of custom properties, each with a type, a default value and a visibility
 * flag, and moves them to and from XML. ReadXml passes each default through IsValidValue, so a
 * stored default matches the type of its property. The type travels as text by way of one name
 * table used in both directions.
 */
#include "halvex/tools/documentdata/CustomPropertySettings.h"

#include <cstdint>

#include "tools/documentdata/ItemLists.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;
using namespace DocumentDataLists;

namespace {
// Reading and writing share these names; changing one makes files that hold the old name stop
// matching.
constexpr std::pair<CustomPropertyType, const char*> typeNames[] = {
    {CustomPropertyType::Text, "Text"},
    {CustomPropertyType::Number, "Number"},
    {CustomPropertyType::Integer, "Integer"},
    {CustomPropertyType::Boolean, "Boolean"},
};
}  // namespace

// Checks that the text parses as the given type without converting or storing it.
bool CustomPropertySettings::IsValidValue(CustomPropertyType type, std::string_view value) {
  // An empty value passes for each type, so a Number property may go without a default.
  if (value.empty()) return true;
  switch (type) {
    case CustomPropertyType::Text:
      return true;
    case CustomPropertyType::Number:
      return TryParseDouble(value).has_value();
    case CustomPropertyType::Integer:
      return TryParseInteger(value, INT64_MIN, INT64_MAX).has_value();
    case CustomPropertyType::Boolean:
      return TryParseBoolean(value).has_value();
  }
  // Reached only if type holds none of the values listed above.
  return false;
}

std::optional<CustomProperty> CustomPropertySettings::Find(std::string_view name) const {
  return FindBy(Properties, [](const CustomProperty& p) { return std::string_view(p.Name); }, name);
}

bool CustomPropertySettings::ReadXml(const pugi::xml_node& root) {
  Properties.clear();
  for (pugi::xml_node node : root.children("Property")) {
    CustomProperty property;
    property.Name = RequiredNonEmpty(node, "name");
    property.Type = OptionalEnum(node, "type", CustomPropertyType::Text, typeNames);
    property.DefaultValue = OptionalText(node, "default");
    property.Visible = OptionalBool(node, "visible", true);
    // Type must already be set here, since it decides how the default is parsed.
    if (!IsValidValue(property.Type, property.DefaultValue)) return false;
    Properties.push_back(std::move(property));
  }
  RequireUnique(Properties, [](const CustomProperty& p) { return p.Name; }, "property name");
  return true;
}

void CustomPropertySettings::WriteXml(pugi::xml_node& root) const {
  for (const CustomProperty& property : Properties) {
    pugi::xml_node node = root.append_child("Property");
    SetText(node, "name", property.Name);
    SetText(node, "type", EnumName(property.Type, typeNames));
    SetText(node, "default", property.DefaultValue);
    SetBool(node, "visible", property.Visible);
  }
}

}  // namespace Halvex::Tools
