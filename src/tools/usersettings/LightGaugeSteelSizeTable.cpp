#include "halvex/tools/usersettings/LightGaugeSteelSizeTable.h"

#include "tools/usersettings/XmlValues.h"

namespace Halvex::Tools {

using namespace UserSettingsXml;

const LightGaugeSteelSize* LightGaugeSteelSizeTable::Find(std::string_view name) const {
  for (const LightGaugeSteelSize& size : Sizes)
    if (size.Name == name) return &size;
  return nullptr;
}

bool LightGaugeSteelSizeTable::ReadXml(const pugi::xml_node& root) {
  LightGaugeSteelSizeTable next;
  for (pugi::xml_node node : root.children("Size")) {
    LightGaugeSteelSize size;
    if (!ReadText(node, "type", size.Type, Presence::Required) ||
        !ReadText(node, "name", size.Name, Presence::Required) ||
        !ReadDouble(node, "height", size.Height, Presence::Required) ||
        !ReadDouble(node, "width", size.Width, Presence::Required) ||
        !ReadDouble(node, "lip", size.Lip, Presence::Optional) ||
        !ReadDouble(node, "thickness", size.Thickness, Presence::Required) ||
        !ReadDouble(node, "weight", size.WeightPerMeter, Presence::Optional))
      return false;
    next.Sizes.push_back(std::move(size));
  }
  *this = std::move(next);
  return true;
}

void LightGaugeSteelSizeTable::WriteXml(pugi::xml_node& root) const {
  for (const LightGaugeSteelSize& size : Sizes) {
    pugi::xml_node node = root.append_child("Size");
    WriteText(node, "type", size.Type);
    WriteText(node, "name", size.Name);
    WriteDouble(node, "height", size.Height);
    WriteDouble(node, "width", size.Width);
    WriteDouble(node, "lip", size.Lip);
    WriteDouble(node, "thickness", size.Thickness);
    WriteDouble(node, "weight", size.WeightPerMeter);
  }
}

}  // namespace Halvex::Tools
