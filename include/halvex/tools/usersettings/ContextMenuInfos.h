#pragma once
// Context-menu definitions: for each menu name (the place it opens, e.g. "Child.Pipe") the
// commands it lists in order. A menu marked system is defined by the program and not
// editable by the user; all other menus are the user's to change.
//
// The "None" forms leave the system menus out: CloneNone() copies only the editable menus
// (what a settings dialog lets the user edit), and CopyNone(source) replaces this object's
// editable menus by the source's editable menus while this object's system menus stay as
// they are (system menus in the source are ignored). File format: docs/formats/user-settings.md.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

struct ContextMenuItem {
  // Command identifier; empty for a separator line.
  std::string Command;
  bool Visible = true;
  bool IsSeparator() const { return Command.empty(); }
  friend bool operator==(const ContextMenuItem&, const ContextMenuItem&) = default;
};

struct ContextMenuInfo {
  std::string Name;
  bool IsSystem = false;
  std::vector<ContextMenuItem> Items;
  friend bool operator==(const ContextMenuInfo&, const ContextMenuInfo&) = default;
};

class ContextMenuInfos : public Document<ContextMenuInfos> {
 public:
  ContextMenuInfos() = default;

  std::vector<ContextMenuInfo> Menus;

  // The menu with that name, or null.
  const ContextMenuInfo* Find(std::string_view name) const;
  ContextMenuInfo* Find(std::string_view name);

  std::shared_ptr<ContextMenuInfos> CloneNone() const;
  void CopyNone(const ContextMenuInfos& source);

  std::string_view RootElementName() const override { return "ContextMenuInfos"; }
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const ContextMenuInfos& a, const ContextMenuInfos& b) { return a.Menus == b.Menus; }
};

}  // namespace Halvex::Tools
