/*
 * Holds the types of electric board by name, with symbol, voltage and phase count, and moves them
 * to and from XML. ReadXml replaces the list and checks the numbers of each type before storing
 * it; Find returns a copy of the match.
 */
#include "halvex/tools/documentdata/ElectricBoardTypeSetting.h"

#include "tools/documentdata/ItemLists.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;
using namespace DocumentDataLists;

std::optional<ElectricBoardType> ElectricBoardTypeSetting::Find(std::string_view name) const {
  return FindBy(Types, [](const ElectricBoardType& t) { return std::string_view(t.Name); }, name);
}

bool ElectricBoardTypeSetting::ReadXml(const pugi::xml_node& root) {
  Types.clear();
  for (pugi::xml_node node : root.children("BoardType")) {
    ElectricBoardType type;
    type.Name = RequiredNonEmpty(node, "name");
    type.Symbol = OptionalText(node, "symbol");
    type.Voltage = OptionalInt(node, "voltage", 200);
    type.Phases = OptionalInt(node, "phases", 3);
    // Accepts a positive voltage with one or three phases. The defaults of 200 and 3 pass, while 2
    // phases or a voltage of 0 refuses the whole file.
    if (type.Voltage <= 0 || (type.Phases != 1 && type.Phases != 3)) return false;
    Types.push_back(std::move(type));
  }
  RequireUnique(Types, [](const ElectricBoardType& t) { return t.Name; }, "board type name");
  return true;
}

void ElectricBoardTypeSetting::WriteXml(pugi::xml_node& root) const {
  for (const ElectricBoardType& type : Types) {
    pugi::xml_node node = root.append_child("BoardType");
    SetText(node, "name", type.Name);
    SetText(node, "symbol", type.Symbol);
    SetInt(node, "voltage", type.Voltage);
    SetInt(node, "phases", type.Phases);
  }
}

}  // namespace Halvex::Tools
