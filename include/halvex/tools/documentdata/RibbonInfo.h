#pragma once
// The user's arrangement of the ribbon: its tabs, their groups and the commands in each
// group, stored as "CustomRibbonInfo.xml". File format: docs/formats/document-data.md.

#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

struct RibbonGroup {
  std::string Name;
  std::vector<std::string> Commands;  // command identifiers, in order
  friend bool operator==(const RibbonGroup&, const RibbonGroup&) = default;
};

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
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const RibbonInfo& a, const RibbonInfo& b) {
    return a.Tabs == b.Tabs && a.Minimized == b.Minimized;
  }
};

}  // namespace Halvex::Tools
