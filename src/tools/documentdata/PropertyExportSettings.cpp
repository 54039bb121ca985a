/*
 * Holds the columns, delimiter and header option of a property export, and moves them to and from
 * XML. Resolve matches each column against the entity information to set Available and
 * DisplayHeader, and AvailableColumns then filters on the result. Load lends the entity
 * information to ReadXml through resolving_, so columns are resolved as part of the read.
 */
#include "halvex/tools/documentdata/PropertyExportSettings.h"

#include "halvex/tools/reference/EntityInfos.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;

bool PropertyExportSettings::Load(const std::string& path, const EntityInfos& entityInfos) {
  resolving_ = &entityInfos;
  const bool loaded = DataDocument::Load(path);
  // The pointer is borrowed for the length of the load and must not outlive the caller's object.
  resolving_ = nullptr;
  return loaded;
}

// Can be run again with other entity information, as both results are computed afresh. The header
// is the first text that is not empty out of Header, the property's display name and PropertyName.
// An unknown property with no Header thus shows its raw name and is marked unavailable.
void PropertyExportSettings::Resolve(const EntityInfos& entityInfos) {
  for (PropertyExportColumn& column : Columns) {
    const EntityPropertyInfo* property = nullptr;
    if (std::shared_ptr<EntityInfo> entity = entityInfos.Item(column.EntityType))
      property = entity->Property(column.PropertyName);
    column.Available = property != nullptr;
    if (!column.Header.empty())
      column.DisplayHeader = column.Header;
    else if (property && !property->DisplayName.empty())
      column.DisplayHeader = property->DisplayName;
    else
      column.DisplayHeader = column.PropertyName;
  }
}

std::vector<PropertyExportColumn> PropertyExportSettings::AvailableColumns() const {
  std::vector<PropertyExportColumn> available;
  for (const PropertyExportColumn& column : Columns)
    if (column.Available) available.push_back(column);
  return available;
}

bool PropertyExportSettings::ReadXml(const pugi::xml_node& root) {
  Delimiter = OptionalText(root, "delimiter", ",");
  WriteHeaderRow = OptionalBool(root, "writeHeaderRow", true);
  // The size counts bytes, so a delimiter outside ASCII in UTF-8 is refused, as is an empty one.
  if (Delimiter.size() != 1) return false;
  Columns.clear();
  for (pugi::xml_node node : root.children("Column")) {
    PropertyExportColumn column;
    column.EntityType = RequiredNonEmpty(node, "entityType");
    column.PropertyName = RequiredNonEmpty(node, "property");
    column.Header = OptionalText(node, "header");
    // Gives a usable header even when no entity information is at hand to resolve it.
    column.DisplayHeader = column.Header.empty() ? column.PropertyName : column.Header;
    Columns.push_back(std::move(column));
  }
  if (resolving_) Resolve(*resolving_);
  return true;
}

void PropertyExportSettings::WriteXml(pugi::xml_node& root) const {
  SetText(root, "delimiter", Delimiter);
  SetBool(root, "writeHeaderRow", WriteHeaderRow);
  for (const PropertyExportColumn& column : Columns) {
    pugi::xml_node node = root.append_child("Column");
    SetText(node, "entityType", column.EntityType);
    SetText(node, "property", column.PropertyName);
    // Saves Header and not DisplayHeader, so a name found by Resolve is not frozen into the file.
    SetText(node, "header", column.Header);
  }
}

}  // namespace Halvex::Tools
