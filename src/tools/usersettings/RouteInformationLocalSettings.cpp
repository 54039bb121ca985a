#include "halvex/tools/usersettings/RouteInformationLocalSettings.h"

#include "tools/usersettings/XmlValues.h"

namespace Halvex::Tools {

using namespace UserSettingsXml;

std::string RouteInformationLocalSettings::Format(
    const std::vector<std::pair<std::string, std::string>>& values) const {
  std::string text;
  bool first = true;
  for (const RouteInformationItem& item : Items) {
    if (!item.Visible) continue;
    for (const auto& [name, value] : values) {
      if (name != item.Name) continue;
      if (!first) text += Separator;
      text += item.Prefix + value + item.Suffix;
      first = false;
      break;
    }
  }
  return text;
}

bool RouteInformationLocalSettings::ReadXml(const pugi::xml_node& root) {
  RouteInformationLocalSettings next;
  if (!ReadText(root, "separator", next.Separator, Presence::Optional) ||
      !ReadBool(root, "followRoute", next.FollowRoute, Presence::Optional))
    return false;
  for (pugi::xml_node node : root.children("Item")) {
    RouteInformationItem item;
    if (!ReadText(node, "name", item.Name, Presence::Required) ||
        !ReadBool(node, "visible", item.Visible, Presence::Optional) ||
        !ReadText(node, "prefix", item.Prefix, Presence::Optional) ||
        !ReadText(node, "suffix", item.Suffix, Presence::Optional))
      return false;
    next.Items.push_back(std::move(item));
  }
  *this = std::move(next);
  return true;
}

void RouteInformationLocalSettings::WriteXml(pugi::xml_node& root) const {
  WriteText(root, "separator", Separator);
  WriteBool(root, "followRoute", FollowRoute);
  for (const RouteInformationItem& item : Items) {
    pugi::xml_node node = root.append_child("Item");
    WriteText(node, "name", item.Name);
    WriteBool(node, "visible", item.Visible);
    WriteText(node, "prefix", item.Prefix);
    WriteText(node, "suffix", item.Suffix);
  }
}

}  // namespace Halvex::Tools
