/*
 * Holds the named purposes to create, each with an abbreviation, a category, a pen color and a
 * line type, and moves them to and from XML. ReadXml replaces the whole list, filling in defaults
 * for what is left out, and WriteXml writes each value in full, so defaults become explicit after
 * a save.
 */
#include "halvex/tools/documentdata/PurposeCreateItem.h"

#include "tools/documentdata/ItemLists.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;
using namespace DocumentDataLists;

namespace {
// ReadXml turns these texts into categories and WriteXml does the reverse, so each category needs
// its row and a text of its own.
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
    purpose.Name = RequiredNonEmpty(node, "name");
    purpose.Abbreviation = OptionalText(node, "abbreviation");
    // A purpose without a category counts as Pipe.
    purpose.Category = OptionalEnum(node, "category", PurposeCategory::Pipe, categoryNames);
    purpose.PenColor = OptionalInt16(node, "penColor", 0);
    purpose.LineType = OptionalText(node, "lineType", "Continuous");
    Purposes.push_back(std::move(purpose));
  }
  // Names must differ across all categories: a Duct and a Pipe purpose cannot share one.
  RequireUnique(Purposes, [](const PurposeCreateInfo& p) { return p.Name; }, "purpose name");
  return true;
}

void PurposeCreateItem::WriteXml(pugi::xml_node& root) const {
  for (const PurposeCreateInfo& purpose : Purposes) {
    pugi::xml_node node = root.append_child("Purpose");
    SetText(node, "name", purpose.Name);
    SetText(node, "abbreviation", purpose.Abbreviation);
    SetText(node, "category", EnumName(purpose.Category, categoryNames));
    SetInt(node, "penColor", purpose.PenColor);
    SetText(node, "lineType", purpose.LineType);
  }
}

}  // namespace Halvex::Tools
