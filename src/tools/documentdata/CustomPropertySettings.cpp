#include "halvex/tools/documentdata/CustomPropertySettings.h"

#include <charconv>
#include <cmath>

#include "tools/documentdata/XmlValues.h"

namespace Halvex::Tools {

using namespace DocumentDataXml;

namespace {
constexpr std::pair<CustomPropertyType, const char*> typeNames[] = {
    {CustomPropertyType::Text, "Text"},
    {CustomPropertyType::Number, "Number"},
    {CustomPropertyType::Integer, "Integer"},
    {CustomPropertyType::Boolean, "Boolean"},
};

template <class T>
bool ParsesAs(std::string_view text) {
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  if constexpr (std::is_floating_point_v<T>) return std::isfinite(value);
  return true;
}
}  // namespace

bool CustomPropertySettings::IsValidValue(CustomPropertyType type, std::string_view value) {
  if (value.empty()) return true;
  switch (type) {
    case CustomPropertyType::Text:
      return true;
    case CustomPropertyType::Number:
      return ParsesAs<double>(value);
    case CustomPropertyType::Integer:
      return ParsesAs<int64_t>(value);
    case CustomPropertyType::Boolean:
      return value == "true" || value == "false";
  }
  return false;
}

std::optional<CustomProperty> CustomPropertySettings::Find(std::string_view name) const {
  return FindBy(Properties, [](const CustomProperty& p) { return std::string_view(p.Name); }, name);
}

bool CustomPropertySettings::ReadXml(const pugi::xml_node& root) {
  Properties.clear();
  for (pugi::xml_node node : root.children("Property")) {
    CustomProperty property;
    property.Name = RequireString(node, "name");
    property.Type = ReadEnum(node, "type", CustomPropertyType::Text, typeNames);
    property.DefaultValue = ReadString(node, "default");
    property.Visible = ReadBoolean(node, "visible", true);
    if (!IsValidValue(property.Type, property.DefaultValue)) return false;
    Properties.push_back(std::move(property));
  }
  RequireUnique(Properties, [](const CustomProperty& p) { return p.Name; }, "property name");
  return true;
}

void CustomPropertySettings::WriteXml(pugi::xml_node& root) const {
  for (const CustomProperty& property : Properties) {
    pugi::xml_node node = root.append_child("Property");
    WriteString(node, "name", property.Name);
    WriteString(node, "type", EnumName(property.Type, typeNames));
    WriteString(node, "default", property.DefaultValue);
    WriteBoolean(node, "visible", property.Visible);
  }
}

}  // namespace Halvex::Tools
