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

  std::optional<CustomProperty> Find(std::string_view name) const;
  // Whether the text is a valid value of the type (an empty text always is).
  static bool IsValidValue(CustomPropertyType type, std::string_view value);

  std::string_view RootElementName() const override { return "CustomPropertySettings"; }
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const CustomPropertySettings& a, const CustomPropertySettings& b) {
    return a.Properties == b.Properties;
  }
};

}  // namespace Halvex::Tools
