/*
 * Keeps a list of destinations with the index of the selected one, and moves both to and from XML.
 * ReadXml starts from the defaults and accepts a document only when the index fits the list.
 * WriteXml keeps the list order, because the index refers to positions in it.
 */
#include "halvex/tools/usersettings/DestinationSettings.h"

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;

bool DestinationSettings::ReadXml(const pugi::xml_node& root) {
  *this = Defaults();
  // The index comes first but can be checked only after the loop, when the count is known: with
  // two destinations, -1, 0 and 1 pass and 2 is refused.
  if (!TryRead(root, "selected", SelectedIndex, Presence::Optional)) return false;
  for (pugi::xml_node node : root.children("Destination")) {
    Destination destination;
    if (!TryRead(node, "name", destination.Name, Presence::Required) ||
        !TryRead(node, "address", destination.Address, Presence::Optional) ||
        !TryRead(node, "contact", destination.Contact, Presence::Optional))
      return false;
    Destinations.push_back(std::move(destination));
  }
  // An index that names no destination would be used by the fabrication lists as one.
  if (SelectedIndex < -1 || SelectedIndex >= static_cast<int32_t>(Destinations.size())) return false;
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
