/*
 * Holds a table of light gauge steel sections, finds them by name and moves them to and from XML.
 * ReadXml starts again from the defaults and appends one size per Size node, stopping with false
 * at the first node that lacks a required value. WriteXml puts the sizes out in table order.
 */
#include "halvex/tools/usersettings/LightGaugeSteelSizeTable.h"

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;

// The name alone decides, not the type, so of two sizes with the same name the first is returned.
// The pointer leads into Sizes and must not outlive a change to that list.
const LightGaugeSteelSize* LightGaugeSteelSizeTable::Find(std::string_view name) const {
  for (const LightGaugeSteelSize& size : Sizes)
    if (size.Name == name) return &size;
  return nullptr;
}

bool LightGaugeSteelSizeTable::ReadXml(const pugi::xml_node& root) {
  *this = Defaults();
  for (pugi::xml_node node : root.children("Size")) {
    LightGaugeSteelSize size;
    // Lip and weight may be missing from a node; the other attributes must be there.
    if (!TryRead(node, "type", size.Type, Presence::Required) ||
        !TryRead(node, "name", size.Name, Presence::Required) ||
        !TryRead(node, "height", size.Height, Presence::Required) ||
        !TryRead(node, "width", size.Width, Presence::Required) ||
        !TryRead(node, "lip", size.Lip, Presence::Optional) ||
        !TryRead(node, "thickness", size.Thickness, Presence::Required) ||
        !TryRead(node, "weight", size.WeightPerMeter, Presence::Optional))
      return false;
    Sizes.push_back(std::move(size));
  }
  return true;
}

void LightGaugeSteelSizeTable::WriteXml(pugi::xml_node& root) const {
  for (const LightGaugeSteelSize& size : Sizes) {
    pugi::xml_node node = root.append_child("Size");
    SetText(node, "type", size.Type);
    SetText(node, "name", size.Name);
    SetDouble(node, "height", size.Height);
    SetDouble(node, "width", size.Width);
    SetDouble(node, "lip", size.Lip);
    SetDouble(node, "thickness", size.Thickness);
    SetDouble(node, "weight", size.WeightPerMeter);
  }
}

}  // namespace Halvex::Tools
