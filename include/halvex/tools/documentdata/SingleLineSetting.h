#pragma once
// How routes are drawn in single-line (schematic) representation: line width, flow arrows
// and a line style per purpose, stored as "SingleLineSetting.dat".
// File format: docs/formats/document-data.md.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

// How the single-line drawing of one purpose looks: pen colour and line type.
struct SingleLineStyle {
  std::string Purpose;       // purpose name, e.g. "Supply air"
  int16_t PenColor = 0;      // pen colour number, 0 = by layer
  std::string LineType;      // line type name, e.g. "Continuous"
  friend bool operator==(const SingleLineStyle&, const SingleLineStyle&) = default;
};

class SingleLineSetting : public Document<SingleLineSetting> {
 public:
  SingleLineSetting() = default;

  double LineWidth = 0.35;    // mm on paper, > 0
  bool DrawFlowArrows = true;
  double ArrowSize = 2.5;     // mm on paper, > 0
  std::vector<SingleLineStyle> Styles;  // one per purpose, purposes unique

  // The style for exactly that purpose name, or nullopt when it has none.
  std::optional<SingleLineStyle> StyleOf(std::string_view purpose) const;

  std::string_view RootElementName() const override { return "SingleLineSetting"; }
  // Reads the setting from its file's root element, replacing what is held (missing values
  // take the defaults above; a style's line type Continuous). False for a line width or arrow
  // size not above 0; a style without a purpose or a purpose used twice throws; either way
  // the load fails and nothing changes.
  bool ReadXml(const pugi::xml_node& root);
  // Writes the setting with every style.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const SingleLineSetting& a, const SingleLineSetting& b) {
    return a.LineWidth == b.LineWidth && a.DrawFlowArrows == b.DrawFlowArrows && a.ArrowSize == b.ArrowSize &&
           a.Styles == b.Styles;
  }
};

}  // namespace Halvex::Tools
