#include "halvex/tools/usersettings/DestinationSettings.h"

#include "tools/usersettings/XmlValues.h"

namespace Halvex::Tools {

using namespace UserSettingsXml;

bool DestinationSettings::ReadXml(const pugi::xml_node& root) {
  DestinationSettings next;
  if (!ReadInt32(root, "selected", next.SelectedIndex, Presence::Optional)) return false;
  for (pugi::xml_node node : root.children("Destination")) {
    Destination destination;
    if (!ReadText(node, "name", destination.Name, Presence::Required) ||
        !ReadText(node, "address", destination.Address, Presence::Optional) ||
        !ReadText(node, "contact", destination.Contact, Presence::Optional))
      return false;
    next.Destinations.push_back(std::move(destination));
  }
  // An index that names no destination would be used by the fabrication lists as one.
  if (next.SelectedIndex < -1 || next.SelectedIndex >= static_cast<int32_t>(next.Destinations.size())) return false;
  *this = std::move(next);
  return true;
}

void DestinationSettings::WriteXml(pugi::xml_node& root) const {
  WriteInt32(root, "selected", SelectedIndex);
  for (const Destination& destination : Destinations) {
    pugi::xml_node node = root.append_child("Destination");
    WriteText(node, "name", destination.Name);
    WriteText(node, "address", destination.Address);
    WriteText(node, "contact", destination.Contact);
  }
}

}  // namespace Halvex::Tools
