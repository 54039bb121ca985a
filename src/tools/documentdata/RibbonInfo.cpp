/*
 * Holds the layout of a ribbon as tabs, groups and command ids, and moves it to and from XML. Both
 * directions walk the three levels in nested loops and append as they go, so the order on each
 * level survives a save and reload.
 */
#include "halvex/tools/documentdata/RibbonInfo.h"

#include "tools/documentdata/ItemLists.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;
using namespace DocumentDataLists;

bool RibbonInfo::ReadXml(const pugi::xml_node& root) {
  Minimized = OptionalBool(root, "minimized", false);
  Tabs.clear();
  for (pugi::xml_node tabNode : root.children("Tab")) {
    RibbonTab tab;
    tab.Name = RequiredNonEmpty(tabNode, "name");
    tab.Visible = OptionalBool(tabNode, "visible", true);
    for (pugi::xml_node groupNode : tabNode.children("Group")) {
      RibbonGroup group;
      group.Name = RequiredNonEmpty(groupNode, "name");
      // Commands are kept as plain ids and are not looked up here, so an id may name a command
      // that does not exist.
      for (pugi::xml_node command : groupNode.children("Command"))
        group.Commands.push_back(RequiredNonEmpty(command, "id"));
      tab.Groups.push_back(std::move(group));
    }
    Tabs.push_back(std::move(tab));
  }
  // Only tab names must be unique; groups and commands may repeat, so the same command can sit in
  // several groups.
  RequireUnique(Tabs, [](const RibbonTab& t) { return t.Name; }, "tab name");
  return true;
}

void RibbonInfo::WriteXml(pugi::xml_node& root) const {
  SetBool(root, "minimized", Minimized);
  for (const RibbonTab& tab : Tabs) {
    pugi::xml_node tabNode = root.append_child("Tab");
    SetText(tabNode, "name", tab.Name);
    SetBool(tabNode, "visible", tab.Visible);
    for (const RibbonGroup& group : tab.Groups) {
      pugi::xml_node groupNode = tabNode.append_child("Group");
      SetText(groupNode, "name", group.Name);
      for (const std::string& command : group.Commands) {
        pugi::xml_node node = groupNode.append_child("Command");
        SetText(node, "id", command);
      }
    }
  }
}

}  // namespace Halvex::Tools
