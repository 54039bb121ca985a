#pragma once
// User-defined properties: the extra properties that entities, the document or a drawing
// carry, each with a type and a default value. One class serves "CustomPropertySettings.dat",
// "DocumentInfoPropertySettings.dat" and "DrawingInfoPropertySettings.dat".
// File format: docs/formats/document-data.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

enum class CustomPropertyType {
  Text = 0,
  Number = 1,   // a decimal number
  Integer = 2,
  Boolean = 3,  // "true" or "false"
};

// A property the user adds to the entities of a drawing: name, value type and default.
struct CustomProperty {
  std::string Name;  // unique, not empty
  CustomPropertyType Type = CustomPropertyType::Text;
  std::string DefaultValue;  // empty, or valid for Type
  bool Visible = true;
  friend bool operator==(const CustomProperty&, const CustomProperty&) = default;
};

class CustomPropertySettings : public Document<CustomPropertySettings> {
 public:
  CustomPropertySettings() = default;

  std::vector<CustomProperty> Properties;

  // The property of exactly that name, or nullopt.
  std::optional<CustomProperty> Find(std::string_view name) const;
  // Whether the text is a valid value of the type (an empty text always is).
  static bool IsValidValue(CustomPropertyType type, std::string_view value);

  std::string_view RootElementName() const override { return "CustomPropertySettings"; }
  // Reads the properties from their file's root element, replacing those held (a missing
  // type is Text, a missing visible flag true). False for a default value that is not valid
  // for its type; a property without a name, a name used twice or an unknown type throws;
  // either way the load fails and nothing changes.
  bool ReadXml(const pugi::xml_node& root);
  // Writes every property, its type by name ("Text", "Number", "Integer", "Boolean").
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const CustomPropertySettings& a, const CustomPropertySettings& b) {
    return a.Properties == b.Properties;
  }
};

}  // namespace Halvex::Tools
