/*
 * Describes how columns of a delimited file map to properties on import, and moves that
 * description to and from XML. ReadXml checks the general settings first and then rebuilds the
 * column list, where each index may occur once. PropertyOfColumn answers from that list while rows
 * are imported.
 */
#include "halvex/tools/documentdata/PropertyImportSettings.h"

#include "tools/documentdata/ItemLists.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;
using namespace DocumentDataLists;

// Returns nullopt for a column that has no mapping, which includes any negative index after a
// successful read.
std::optional<std::string> PropertyImportSettings::PropertyOfColumn(int32_t column) const {
  for (const PropertyImportColumn& entry : Columns)
    if (entry.Column == column) return entry.PropertyName;
  return std::nullopt;
}

bool PropertyImportSettings::ReadXml(const pugi::xml_node& root) {
  Delimiter = OptionalText(root, "delimiter", ",");
  HeaderRows = OptionalInt(root, "headerRows", 1);
  KeyColumn = OptionalInt(root, "keyColumn", 0);
  KeyProperty = OptionalText(root, "keyProperty", "Id");
  OverwriteExisting = OptionalBool(root, "overwriteExisting", true);
  // HeaderRows may be 0, for a file without headings, and column indexes start at 0.
  if (Delimiter.size() != 1 || HeaderRows < 0 || KeyColumn < 0) return false;
  Columns.clear();
  for (pugi::xml_node node : root.children("Column")) {
    PropertyImportColumn column;
    // A missing index becomes -1 and is refused below, so a column is never mapped to 0 by
    // accident.
    column.Column = OptionalInt(node, "index", -1);
    column.PropertyName = RequiredNonEmpty(node, "property");
    if (column.Column < 0) return false;
    Columns.push_back(std::move(column));
  }
  // Only the index must be unique; two columns may name the same property.
  RequireUnique(Columns, [](const PropertyImportColumn& c) { return c.Column; }, "column index");
  return true;
}

void PropertyImportSettings::WriteXml(pugi::xml_node& root) const {
  SetText(root, "delimiter", Delimiter);
  SetInt(root, "headerRows", HeaderRows);
  SetInt(root, "keyColumn", KeyColumn);
  SetText(root, "keyProperty", KeyProperty);
  SetBool(root, "overwriteExisting", OverwriteExisting);
  for (const PropertyImportColumn& column : Columns) {
    pugi::xml_node node = root.append_child("Column");
    SetInt(node, "index", column.Column);
    SetText(node, "property", column.PropertyName);
  }
}

}  // namespace Halvex::Tools
