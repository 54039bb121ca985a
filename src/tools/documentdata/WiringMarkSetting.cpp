#include "halvex/tools/documentdata/WiringMarkSetting.h"

#include "tools/documentdata/XmlValues.h"

namespace Halvex::Tools {

using namespace DocumentDataXml;

std::optional<WiringMark> WiringMarkSetting::MarkOf(std::string_view cableType) const {
  return FindBy(Marks, [](const WiringMark& m) { return std::string_view(m.CableType); }, cableType);
}

bool WiringMarkSetting::ReadXml(const pugi::xml_node& root) {
  TickLength = ReadDouble(root, "tickLength", 2.0);
  TextHeight = ReadDouble(root, "textHeight", 2.5);
  ShowConductorTicks = ReadBoolean(root, "showConductorTicks", true);
  if (TickLength <= 0 || TextHeight <= 0) return false;
  Marks.clear();
  for (pugi::xml_node node : root.children("Mark")) {
    WiringMark mark;
    mark.CableType = RequireString(node, "cableType");
    mark.MarkText = ReadString(node, "text");
    mark.Conductors = ReadInt32(node, "conductors", 2);
    if (mark.Conductors < 1) return false;
    Marks.push_back(std::move(mark));
  }
  RequireUnique(Marks, [](const WiringMark& m) { return m.CableType; }, "cable type");
  return true;
}

void WiringMarkSetting::WriteXml(pugi::xml_node& root) const {
  WriteDouble(root, "tickLength", TickLength);
  WriteDouble(root, "textHeight", TextHeight);
  WriteBoolean(root, "showConductorTicks", ShowConductorTicks);
  for (const WiringMark& mark : Marks) {
    pugi::xml_node node = root.append_child("Mark");
    WriteString(node, "cableType", mark.CableType);
    WriteString(node, "text", mark.MarkText);
    WriteInt32(node, "conductors", mark.Conductors);
  }
}

}  // namespace Halvex::Tools
