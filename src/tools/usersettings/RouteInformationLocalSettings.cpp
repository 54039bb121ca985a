/*
 * Joins named route values into one line of text according to a configurable list of items. The
 * order of Items decides the order in the text, whatever order the values arrive in. ReadXml
 * rebuilds the separator, the FollowRoute switch and the items from the defaults, and WriteXml
 * stores them under the same names.
 */
#include "halvex/tools/usersettings/RouteInformationLocalSettings.h"

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;

std::string RouteInformationLocalSettings::Format(
    const std::vector<std::pair<std::string, std::string>>& values) const {
  std::string text;
  // Tracked apart from the text, because an item may contribute an empty string and still count:
  // with the separator "/", an empty value followed by "x" gives "/x".
  bool first = true;
  for (const RouteInformationItem& item : Items) {
    if (!item.Visible) continue;
    for (const auto& [name, value] : values) {
      // An item without a matching value is left out together with its prefix, suffix and
      // separator.
      if (name != item.Name) continue;
      if (!first) text += Separator;
      text += item.Prefix + value + item.Suffix;
      first = false;
      // The first value of that name is used; later ones with the same name are ignored.
      break;
    }
  }
  return text;
}

bool RouteInformationLocalSettings::ReadXml(const pugi::xml_node& root) {
  *this = Defaults();
  if (!TryRead(root, "separator", Separator, Presence::Optional) ||
      !TryRead(root, "followRoute", FollowRoute, Presence::Optional))
    return false;
  for (pugi::xml_node node : root.children("Item")) {
    RouteInformationItem item;
    if (!TryRead(node, "name", item.Name, Presence::Required) ||
        !TryRead(node, "visible", item.Visible, Presence::Optional) ||
        !TryRead(node, "prefix", item.Prefix, Presence::Optional) ||
        !TryRead(node, "suffix", item.Suffix, Presence::Optional))
      return false;
    Items.push_back(std::move(item));
  }
  return true;
}

void RouteInformationLocalSettings::WriteXml(pugi::xml_node& root) const {
  SetText(root, "separator", Separator);
  SetBool(root, "followRoute", FollowRoute);
  for (const RouteInformationItem& item : Items) {
    pugi::xml_node node = root.append_child("Item");
    SetText(node, "name", item.Name);
    SetBool(node, "visible", item.Visible);
    SetText(node, "prefix", item.Prefix);
    SetText(node, "suffix", item.Suffix);
  }
}

}  // namespace Halvex::Tools
