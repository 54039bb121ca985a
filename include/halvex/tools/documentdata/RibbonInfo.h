#pragma once
// The user's arrangement of the ribbon: its tabs, their groups and the commands in each
// group, stored as "CustomRibbonInfo.xml". File format: docs/formats/document-data.md.

#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

// A named group of commands on a ribbon tab.
struct RibbonGroup {
  std::string Name;
  std::vector<std::string> Commands;  // command identifiers, in order
  friend bool operator==(const RibbonGroup&, const RibbonGroup&) = default;
};

// A ribbon tab: its name, whether it shows and its groups.
struct RibbonTab {
  std::string Name;
  bool Visible = true;
  std::vector<RibbonGroup> Groups;
  friend bool operator==(const RibbonTab&, const RibbonTab&) = default;
};

class RibbonInfo : public Document<RibbonInfo> {
 public:
  RibbonInfo() = default;

  std::vector<RibbonTab> Tabs;
  bool Minimized = false;

  // Reads the file; a missing or malformed file leaves the ribbon as it was.
  void Load(const std::string& path) { (void)DataDocument::Load(path); }

  std::string_view RootElementName() const override { return "RibbonInfo"; }
  // Reads the tabs and the minimised flag (false when missing) from their file's root
  // element, replacing those held. A tab, group or command without a name or id, or a tab
  // name used twice, throws, so the load fails and the ribbon stays as it was.
  bool ReadXml(const pugi::xml_node& root);
  // Writes the minimised flag and every tab with its groups and commands.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const RibbonInfo& a, const RibbonInfo& b) {
    return a.Tabs == b.Tabs && a.Minimized == b.Minimized;
  }
};

}  // namespace Halvex::Tools
