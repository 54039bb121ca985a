#pragma once
// How a table of property values (a CSV text) is read into the entities of a drawing: which
// column identifies the entity and which column goes into which property. One class serves
// "PropertyImport.dat" and the other import definitions. File format: docs/formats/document-data.md.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

// One imported column of a table: its position and the property its values go into.
struct PropertyImportColumn {
  int32_t Column = 0;        // 0-based column of the table, unique, >= 0
  std::string PropertyName;  // property the value goes into, not empty
  friend bool operator==(const PropertyImportColumn&, const PropertyImportColumn&) = default;
};

class PropertyImportSettings : public Document<PropertyImportSettings> {
 public:
  PropertyImportSettings() = default;

  std::string Delimiter = ",";       // one character
  int32_t HeaderRows = 1;            // rows skipped before the data, >= 0
  int32_t KeyColumn = 0;             // column that identifies the entity, >= 0
  std::string KeyProperty = "Id";    // property the key column is matched against
  bool OverwriteExisting = true;     // false: only empty properties are filled
  std::vector<PropertyImportColumn> Columns;

  // The property that the column goes into; nullopt for a column that is not imported.
  std::optional<std::string> PropertyOfColumn(int32_t column) const;

  std::string_view RootElementName() const override { return "PropertyImportSettings"; }
  // Reads the setting from its file's root element, replacing what is held (missing values
  // take the defaults above). False for a delimiter that is not one character, negative
  // header rows or key column, or a column without a non-negative index; a column without a
  // property or an index used twice throws; either way the load fails and nothing changes.
  bool ReadXml(const pugi::xml_node& root);
  // Writes the setting with every column.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const PropertyImportSettings& a, const PropertyImportSettings& b) {
    return a.Delimiter == b.Delimiter && a.HeaderRows == b.HeaderRows && a.KeyColumn == b.KeyColumn &&
           a.KeyProperty == b.KeyProperty && a.OverwriteExisting == b.OverwriteExisting && a.Columns == b.Columns;
  }
};

}  // namespace Halvex::Tools
