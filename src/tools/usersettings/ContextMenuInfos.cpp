/*
 * Finds named context menus, copies the non-system ones between lists, and converts the whole list
 * to and from XML. CopyNone and ReadXml build a separate list and move it into Menus as their last
 * change.
 */
#include "halvex/tools/usersettings/ContextMenuInfos.h"

#include <set>

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;

// The result points into Menus, so it must not be kept once that list is replaced or grows.
const ContextMenuInfo* ContextMenuInfos::Find(std::string_view name) const {
  for (const ContextMenuInfo& menu : Menus)
    if (menu.Name == name) return &menu;
  return nullptr;
}

ContextMenuInfo* ContextMenuInfos::Find(std::string_view name) {
  return const_cast<ContextMenuInfo*>(static_cast<const ContextMenuInfos&>(*this).Find(name));
}

std::shared_ptr<ContextMenuInfos> ContextMenuInfos::CloneNone() const {
  auto copy = std::make_shared<ContextMenuInfos>();
  for (const ContextMenuInfo& menu : Menus)
    if (!menu.IsSystem) copy->Menus.push_back(menu);
  return copy;
}

// Keeps this list's system menus, first and in their order, and replaces the rest with the
// source's non-system menus. With system A and own B here, a source of non-system A and C gives A,
// C.
void ContextMenuInfos::CopyNone(const ContextMenuInfos& source) {
  // Without this, copying onto itself could reorder the list, as system menus are moved to the
  // front.
  if (&source == this) return;
  std::vector<ContextMenuInfo> menus;
  std::set<std::string, std::less<>> systemNames;
  for (const ContextMenuInfo& menu : Menus) {
    if (!menu.IsSystem) continue;
    menus.push_back(menu);
    systemNames.insert(menu.Name);
  }
  // A source menu may not take over the name of a system menu kept here.
  for (const ContextMenuInfo& menu : source.Menus)
    if (!menu.IsSystem && systemNames.count(menu.Name) == 0) menus.push_back(menu);
  Menus = std::move(menus);
}

bool ContextMenuInfos::ReadXml(const pugi::xml_node& root) {
  std::vector<ContextMenuInfo> menus;
  std::set<std::string, std::less<>> names;
  for (pugi::xml_node menuNode : root.children("Menu")) {
    ContextMenuInfo menu;
    // insert reports false for a name already read, so a duplicate fails the read just as an empty
    // name does.
    if (!TryRead(menuNode, "name", menu.Name, Presence::Required) ||
        !TryRead(menuNode, "system", menu.IsSystem, Presence::Optional) || menu.Name.empty() ||
        !names.insert(menu.Name).second)
      return false;
    for (pugi::xml_node itemNode = menuNode.first_child(); itemNode; itemNode = itemNode.next_sibling()) {
      // Nodes of any other name are skipped without failing the read.
      const std::string_view kind = itemNode.name();
      ContextMenuItem item;
      if (kind == "Separator") {
        if (!TryRead(itemNode, "visible", item.Visible, Presence::Optional)) return false;
        menu.Items.push_back(item);
      } else if (kind == "Item") {
        if (!TryRead(itemNode, "command", item.Command, Presence::Required) || item.Command.empty() ||
            !TryRead(itemNode, "visible", item.Visible, Presence::Optional))
          return false;
        menu.Items.push_back(std::move(item));
      }
    }
    menus.push_back(std::move(menu));
  }
  // Reached only when every menu was accepted, so a failed read leaves Menus as it was. A root
  // without Menu children empties the list and succeeds.
  Menus = std::move(menus);
  return true;
}

void ContextMenuInfos::WriteXml(pugi::xml_node& root) const {
  for (const ContextMenuInfo& menu : Menus) {
    pugi::xml_node menuNode = root.append_child("Menu");
    SetText(menuNode, "name", menu.Name);
    SetBool(menuNode, "system", menu.IsSystem);
    for (const ContextMenuItem& item : menu.Items) {
      if (item.IsSeparator()) {
        pugi::xml_node separator = menuNode.append_child("Separator");
        // Only hidden separators carry the attribute, whereas an Item has it written in both
        // states.
        if (!item.Visible) SetBool(separator, "visible", false);
        continue;
      }
      pugi::xml_node itemNode = menuNode.append_child("Item");
      SetText(itemNode, "command", item.Command);
      SetBool(itemNode, "visible", item.Visible);
    }
  }
}

}  // namespace Halvex::Tools
