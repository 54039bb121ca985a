#include "halvex/tools/usersettings/DestinationSettings.h"

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;

bool DestinationSettings::ReadXml(const pugi::xml_node& root) {
  DestinationSettings next;
  if (!TryRead(root, "selected", next.SelectedIndex, Presence::Optional)) return false;
  for (pugi::xml_node node : root.children("Destination")) {
    Destination destination;
    if (!TryRead(node, "name", destination.Name, Presence::Required) ||
        !TryRead(node, "address", destination.Address, Presence::Optional) ||
        !TryRead(node, "contact", destination.Contact, Presence::Optional))
      return false;
    next.Destinations.push_back(std::move(destination));
  }
  // An index that names no destination would be used by the fabrication lists as one.
  if (next.SelectedIndex < -1 || next.SelectedIndex >= static_cast<int32_t>(next.Destinations.size())) return false;
  *this = std::move(next);
  return true;
}

void DestinationSettings::WriteXml(pugi::xml_node& root) const {
  SetInt(root, "selected", SelectedIndex);
  for (const Destination& destination : Destinations) {
    pugi::xml_node node = root.append_child("Destination");
    SetText(node, "name", destination.Name);
    SetText(node, "address", destination.Address);
    SetText(node, "contact", destination.Contact);
  }
}

}  // namespace Halvex::Tools
