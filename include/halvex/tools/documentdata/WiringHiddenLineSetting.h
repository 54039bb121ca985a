#pragma once
// How wiring is drawn where it crosses other wiring or routes, stored as
// "WiringHiddenLineSetting.dat". File format: docs/formats/document-data.md.

#include <string_view>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

enum class WiringCrossingStyle {
  Break = 0,  // the lower line is broken with a gap
  Jump = 1,   // the upper line jumps over with a half circle
  None = 2,   // lines are drawn through
};

class WiringHiddenLineSetting : public Document<WiringHiddenLineSetting> {
 public:
  WiringHiddenLineSetting() = default;

  bool Enabled = true;
  WiringCrossingStyle Style = WiringCrossingStyle::Break;
  double Gap = 1.0;                 // mm on paper, >= 0
  bool HideBehindRoutes = false;    // also break wiring behind ducts and pipes

  std::string_view RootElementName() const override { return "WiringHiddenLineSetting"; }
  // Reads the setting from its file's root element (missing values take the defaults above).
  // False for a negative gap; an unknown style throws; either way the load fails and nothing
  // changes.
  bool ReadXml(const pugi::xml_node& root);
  // Writes the setting, the style by name ("Break", "Jump", "None").
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const WiringHiddenLineSetting& a, const WiringHiddenLineSetting& b) {
    return a.Enabled == b.Enabled && a.Style == b.Style && a.Gap == b.Gap && a.HideBehindRoutes == b.HideBehindRoutes;
  }
};

}  // namespace Halvex::Tools
