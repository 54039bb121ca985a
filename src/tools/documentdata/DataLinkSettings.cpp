#include "halvex/tools/documentdata/DataLinkSettings.h"

#include "tools/documentdata/XmlValues.h"

namespace Halvex::Tools {

using namespace DocumentDataXml;

namespace {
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
    link.Name = RequireString(node, "name");
    link.Kind = ReadEnum(node, "kind", DataLinkSourceKind::Csv, kindNames);
    link.Source = ReadString(node, "source");
    link.Sheet = ReadString(node, "sheet");
    link.KeyField = ReadString(node, "keyField");
    link.KeyProperty = ReadString(node, "keyProperty");
    link.Enabled = ReadBoolean(node, "enabled", true);
    Links.push_back(std::move(link));
  }
  RequireUnique(Links, [](const DataLink& l) { return l.Name; }, "link name");
  return true;
}

void DataLinkSettings::WriteXml(pugi::xml_node& root) const {
  for (const DataLink& link : Links) {
    pugi::xml_node node = root.append_child("Link");
    WriteString(node, "name", link.Name);
    WriteString(node, "kind", EnumName(link.Kind, kindNames));
    WriteString(node, "source", link.Source);
    WriteString(node, "sheet", link.Sheet);
    WriteString(node, "keyField", link.KeyField);
    WriteString(node, "keyProperty", link.KeyProperty);
    WriteBoolean(node, "enabled", link.Enabled);
  }
}

}  // namespace Halvex::Tools
