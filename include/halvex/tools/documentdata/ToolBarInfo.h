#pragma once
// The commands on the quick access tool bar of the main window, in their order, stored as
// "QuickAccessToolBarInfo.xml". File format: docs/formats/document-data.md.

#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class ToolBarInfo : public Document<ToolBarInfo> {
 public:
  ToolBarInfo() = default;

  // Command identifiers such as "Cmd.File.Save"; an entry "-" is a separator.
  std::vector<std::string> Commands;
  // Whether the bar sits below the ribbon instead of above it.
  bool ShowBelowRibbon = false;

  // Reads the file; a missing or malformed file leaves the bar as it was.
  void Load(const std::string& path) { (void)DataDocument::Load(path); }

  std::string_view RootElementName() const override { return "ToolBarInfo"; }
  // Reads the commands and the below-ribbon flag (false when missing) from their file's root
  // element, replacing those held; a command without an id throws, so the load fails and the
  // bar stays as it was.
  bool ReadXml(const pugi::xml_node& root);
  // Writes the below-ribbon flag and every command, separators included.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const ToolBarInfo& a, const ToolBarInfo& b) {
    return a.Commands == b.Commands && a.ShowBelowRibbon == b.ShowBelowRibbon;
  }
};

}  // namespace Halvex::Tools
