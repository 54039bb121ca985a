#include "halvex/tools/documentdata/PropertyImportSettings.h"

#include "tools/documentdata/XmlValues.h"

namespace Halvex::Tools {

using namespace DocumentDataXml;

std::optional<std::string> PropertyImportSettings::PropertyOfColumn(int32_t column) const {
  for (const PropertyImportColumn& entry : Columns)
    if (entry.Column == column) return entry.PropertyName;
  return std::nullopt;
}

bool PropertyImportSettings::ReadXml(const pugi::xml_node& root) {
  Delimiter = ReadString(root, "delimiter", ",");
  HeaderRows = ReadInt32(root, "headerRows", 1);
  KeyColumn = ReadInt32(root, "keyColumn", 0);
  KeyProperty = ReadString(root, "keyProperty", "Id");
  OverwriteExisting = ReadBoolean(root, "overwriteExisting", true);
  if (Delimiter.size() != 1 || HeaderRows < 0 || KeyColumn < 0) return false;
  Columns.clear();
  for (pugi::xml_node node : root.children("Column")) {
    PropertyImportColumn column;
    column.Column = ReadInt32(node, "index", -1);
    column.PropertyName = RequireString(node, "property");
    if (column.Column < 0) return false;
    Columns.push_back(std::move(column));
  }
  RequireUnique(Columns, [](const PropertyImportColumn& c) { return c.Column; }, "column index");
  return true;
}

void PropertyImportSettings::WriteXml(pugi::xml_node& root) const {
  WriteString(root, "delimiter", Delimiter);
  WriteInt32(root, "headerRows", HeaderRows);
  WriteInt32(root, "keyColumn", KeyColumn);
  WriteString(root, "keyProperty", KeyProperty);
  WriteBoolean(root, "overwriteExisting", OverwriteExisting);
  for (const PropertyImportColumn& column : Columns) {
    pugi::xml_node node = root.append_child("Column");
    WriteInt32(node, "index", column.Column);
    WriteString(node, "property", column.PropertyName);
  }
}

}  // namespace Halvex::Tools
