/*
 * Keeps two sizes, a flag and a list of marks keyed by cable type, and converts them to and from
 * XML. A value outside its range makes ReadXml return false, while text that cannot be converted
 * throws from the attribute readers. MarkOf then searches the list that was read.
 */
#include "halvex/tools/documentdata/WiringMarkSetting.h"

#include "tools/documentdata/ItemLists.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;
using namespace DocumentDataLists;

std::optional<WiringMark> WiringMarkSetting::MarkOf(std::string_view cableType) const {
  return FindBy(Marks, [](const WiringMark& m) { return std::string_view(m.CableType); }, cableType);
}

bool WiringMarkSetting::ReadXml(const pugi::xml_node& root) {
  TickLength = OptionalDouble(root, "tickLength", 2.0);
  TextHeight = OptionalDouble(root, "textHeight", 2.5);
  ShowConductorTicks = OptionalBool(root, "showConductorTicks", true);
  // Written as a negated "greater than" so that "nan" is refused along with 0 and negative sizes;
  // "nan <= 0" would be false and let it through.
  if (!(TickLength > 0) || !(TextHeight > 0)) return false;
  Marks.clear();
  for (pugi::xml_node node : root.children("Mark")) {
    WiringMark mark;
    mark.CableType = RequiredNonEmpty(node, "cableType");
    mark.MarkText = OptionalText(node, "text");
    mark.Conductors = OptionalInt(node, "conductors", 2);
    if (mark.Conductors < 1) return false;
    Marks.push_back(std::move(mark));
  }
  // MarkOf looks up by cable type alone, so two marks of one type would be ambiguous.
  RequireUnique(Marks, [](const WiringMark& m) { return m.CableType; }, "cable type");
  return true;
}

void WiringMarkSetting::WriteXml(pugi::xml_node& root) const {
  SetDouble(root, "tickLength", TickLength);
  SetDouble(root, "textHeight", TextHeight);
  SetBool(root, "showConductorTicks", ShowConductorTicks);
  for (const WiringMark& mark : Marks) {
    pugi::xml_node node = root.append_child("Mark");
    SetText(node, "cableType", mark.CableType);
    SetText(node, "text", mark.MarkText);
    SetInt(node, "conductors", mark.Conductors);
  }
}

}  // namespace Halvex::Tools
