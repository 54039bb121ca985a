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

// One line of a context menu: a command, or a separator when Command is empty.
struct ContextMenuItem {
  // Command identifier; empty for a separator line.
  std::string Command;
  bool Visible = true;
  // True when the line is a separator (no command).
  bool IsSeparator() const { return Command.empty(); }
  friend bool operator==(const ContextMenuItem&, const ContextMenuItem&) = default;
};

// One context menu: its name, whether the program owns it, and its lines in order.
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
  // The menu with that name for changing it in place, or null.
  ContextMenuInfo* Find(std::string_view name);

  // A new object holding copies of the editable (non-system) menus only, in order.
  std::shared_ptr<ContextMenuInfos> CloneNone() const;
  // Keeps this object's system menus and puts the source's editable menus after them; a
  // source menu named like a kept system menu is left out. Copying from itself does nothing.
  void CopyNone(const ContextMenuInfos& source);

  std::string_view RootElementName() const override { return "ContextMenuInfos"; }
  // Replaces the menus with the root's "Menu" elements: "name" (required, not empty, not
  // repeated), optional "system", and in order "Item" (required "command", optional
  // "visible") and "Separator" (optional "visible") children; other children are skipped.
  // False, changing nothing, for a missing or malformed value.
  bool ReadXml(const pugi::xml_node& root);
  // Writes every menu and line as ReadXml reads them (a visible separator without the
  // attribute).
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const ContextMenuInfos& a, const ContextMenuInfos& b) { return a.Menus == b.Menus; }
};

}  // namespace Halvex::Tools
