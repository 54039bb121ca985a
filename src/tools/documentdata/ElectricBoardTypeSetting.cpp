#include "halvex/tools/documentdata/ElectricBoardTypeSetting.h"

#include "tools/documentdata/XmlValues.h"

namespace Halvex::Tools {

using namespace DocumentDataXml;

std::optional<ElectricBoardType> ElectricBoardTypeSetting::Find(std::string_view name) const {
  return FindBy(Types, [](const ElectricBoardType& t) { return std::string_view(t.Name); }, name);
}

bool ElectricBoardTypeSetting::ReadXml(const pugi::xml_node& root) {
  Types.clear();
  for (pugi::xml_node node : root.children("BoardType")) {
    ElectricBoardType type;
    type.Name = RequireString(node, "name");
    type.Symbol = ReadString(node, "symbol");
    type.Voltage = ReadInt32(node, "voltage", 200);
    type.Phases = ReadInt32(node, "phases", 3);
    if (type.Voltage <= 0 || (type.Phases != 1 && type.Phases != 3)) return false;
    Types.push_back(std::move(type));
  }
  RequireUnique(Types, [](const ElectricBoardType& t) { return t.Name; }, "board type name");
  return true;
}

void ElectricBoardTypeSetting::WriteXml(pugi::xml_node& root) const {
  for (const ElectricBoardType& type : Types) {
    pugi::xml_node node = root.append_child("BoardType");
    WriteString(node, "name", type.Name);
    WriteString(node, "symbol", type.Symbol);
    WriteInt32(node, "voltage", type.Voltage);
    WriteInt32(node, "phases", type.Phases);
  }
}

}  // namespace Halvex::Tools
