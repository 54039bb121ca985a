#pragma once
// Which entity properties are written, in which column order and under which header, when
// the properties of a drawing's entities are exported as a table (CSV text). One class serves
// "PropertyExport.dat" and the other export definitions. File format: docs/formats/document-data.md.
//
// Load(path, entityInfos) also checks every column against the entity informations: a
// column whose entity type or property they do not know is kept (so a later save loses
// nothing) but marked not available, and each column gets the header shown to the user.

#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class EntityInfos;

// One column of a property export: which property of which entity type, under what header.
struct PropertyExportColumn {
  std::string EntityType;    // entity type key, e.g. "Pipe"
  std::string PropertyName;  // property key, e.g. "Size"
  std::string Header;        // column header; empty: the property's display name

  // Worked out by Load, not stored: whether the entity informations know the type and
  // property, and the header to show (Header, else the property's display name, else its key).
  bool Available = true;
  std::string DisplayHeader;

  // Compares the stored fields only.
  friend bool operator==(const PropertyExportColumn& a, const PropertyExportColumn& b) {
    return a.EntityType == b.EntityType && a.PropertyName == b.PropertyName && a.Header == b.Header;
  }
};

class PropertyExportSettings : public Document<PropertyExportSettings> {
 public:
  PropertyExportSettings() = default;

  std::string Delimiter = ",";  // one character
  bool WriteHeaderRow = true;
  std::vector<PropertyExportColumn> Columns;

  // Reads the file and checks its columns against the entity informations. Returns false,
  // changing nothing, when the file is missing or malformed.
  bool Load(const std::string& path, const EntityInfos& entityInfos);
  // Marks the columns against the entity informations again (after they changed).
  void Resolve(const EntityInfos& entityInfos);

  // The available columns, in order.
  std::vector<PropertyExportColumn> AvailableColumns() const;

  std::string_view RootElementName() const override { return "PropertyExportSettings"; }
  // Reads the delimiter, header-row flag and columns from their file's root element,
  // replacing those held; under Load(path, entityInfos) the columns are then resolved against
  // those informations. False for a delimiter that is not one character; a column without an
  // entity type or property throws; either way the load fails and nothing changes.
  bool ReadXml(const pugi::xml_node& root);
  // Writes the delimiter, the header-row flag and the stored fields of every column.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const PropertyExportSettings& a, const PropertyExportSettings& b) {
    return a.Delimiter == b.Delimiter && a.WriteHeaderRow == b.WriteHeaderRow && a.Columns == b.Columns;
  }

 private:
  const EntityInfos* resolving_ = nullptr;  // set only while Load runs
};

}  // namespace Halvex::Tools
