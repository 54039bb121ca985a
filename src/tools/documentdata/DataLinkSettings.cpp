/*
 * Holds the named links to external data sources and moves them to and from XML. It stores only
 * the description of a link and never opens the source. ReadXml rebuilds the list, and Find then
 * looks a link up by name.
 */
#include "halvex/tools/documentdata/DataLinkSettings.h"

#include "tools/documentdata/ItemLists.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;
using namespace DocumentDataLists;

namespace {
// Used by both ReadXml and WriteXml, so a new kind needs a row here to survive a save and reload.
constexpr std::pair<DataLinkSourceKind, const char*> kindNames[] = {
    {DataLinkSourceKind::Csv, "Csv"},
    {DataLinkSourceKind::Workbook, "Workbook"},
};
}  // namespace

std::optional<DataLink> DataLinkSettings::Find(std::string_view name) const {
  return FindBy(Links, [](const DataLink& l) { return std::string_view(l.Name); }, name);
}

bool DataLinkSettings::ReadXml(const pugi::xml_node& root) {
  Links.clear();
  for (pugi::xml_node node : root.children("Link")) {
    DataLink link;
    link.Name = RequiredNonEmpty(node, "name");
    link.Kind = OptionalEnum(node, "kind", DataLinkSourceKind::Csv, kindNames);
    // The source, sheet and key texts are taken as they stand, with no check against the kind or
    // each other, so code that uses a link must cope with empty ones.
    link.Source = OptionalText(node, "source");
    link.Sheet = OptionalText(node, "sheet");
    link.KeyField = OptionalText(node, "keyField");
    link.KeyProperty = OptionalText(node, "keyProperty");
    link.Enabled = OptionalBool(node, "enabled", true);
    Links.push_back(std::move(link));
  }
  // Find returns the first match, so a second link of the same name could not be reached.
  RequireUnique(Links, [](const DataLink& l) { return l.Name; }, "link name");
  return true;
}

void DataLinkSettings::WriteXml(pugi::xml_node& root) const {
  for (const DataLink& link : Links) {
    pugi::xml_node node = root.append_child("Link");
    SetText(node, "name", link.Name);
    SetText(node, "kind", EnumName(link.Kind, kindNames));
    SetText(node, "source", link.Source);
    SetText(node, "sheet", link.Sheet);
    SetText(node, "keyField", link.KeyField);
    SetText(node, "keyProperty", link.KeyProperty);
    SetBool(node, "enabled", link.Enabled);
  }
}

}  // namespace Halvex::Tools
