#include "halvex/tools/documentdata/PurposeCreateItem.h"

#include "tools/documentdata/XmlValues.h"

namespace Halvex::Tools {

using namespace DocumentDataXml;

namespace {
constexpr std::pair<PurposeCategory, const char*> categoryNames[] = {
    {PurposeCategory::Duct, "Duct"},
    {PurposeCategory::Pipe, "Pipe"},
    {PurposeCategory::Electric, "Electric"},
};
}  // namespace

std::optional<PurposeCreateInfo> PurposeCreateItem::Find(std::string_view name) const {
  return FindBy(Purposes, [](const PurposeCreateInfo& p) { return std::string_view(p.Name); }, name);
}

bool PurposeCreateItem::ReadXml(const pugi::xml_node& root) {
  Purposes.clear();
  for (pugi::xml_node node : root.children("Purpose")) {
    PurposeCreateInfo purpose;
    purpose.Name = RequireString(node, "name");
    purpose.Abbreviation = ReadString(node, "abbreviation");
    purpose.Category = ReadEnum(node, "category", PurposeCategory::Pipe, categoryNames);
    purpose.PenColor = ReadInt16(node, "penColor", 0);
    purpose.LineType = ReadString(node, "lineType", "Continuous");
    Purposes.push_back(std::move(purpose));
  }
  RequireUnique(Purposes, [](const PurposeCreateInfo& p) { return p.Name; }, "purpose name");
  return true;
}

void PurposeCreateItem::WriteXml(pugi::xml_node& root) const {
  for (const PurposeCreateInfo& purpose : Purposes) {
    pugi::xml_node node = root.append_child("Purpose");
    WriteString(node, "name", purpose.Name);
    WriteString(node, "abbreviation", purpose.Abbreviation);
    WriteString(node, "category", EnumName(purpose.Category, categoryNames));
    WriteInt32(node, "penColor", purpose.PenColor);
    WriteString(node, "lineType", purpose.LineType);
  }
}

}  // namespace Halvex::Tools
