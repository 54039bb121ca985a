#pragma once
// Sets of layouts (drawing sheets) that a new document is created with, one set chosen at a
// time, stored as "LayoutCreateInfos.dat". File format: docs/formats/document-data.md.

#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

// One layout (paper space sheet) a set creates: its name, paper and scale.
struct LayoutCreateInfo {
  std::string Name;               // e.g. "1F plan"
  std::string PaperSize = "A1";   // paper name, e.g. "A1", "A3"
  double Scale = 100;             // drawing scale denominator (1:Scale), > 0
  friend bool operator==(const LayoutCreateInfo&, const LayoutCreateInfo&) = default;
};

// A named set of layouts that are created together.
struct LayoutCreateSet {
  std::string Name;  // unique among the sets, not empty
  std::vector<LayoutCreateInfo> Layouts;
  friend bool operator==(const LayoutCreateSet&, const LayoutCreateSet&) = default;
};

class LayoutCreateItems : public Document<LayoutCreateItems> {
 public:
  LayoutCreateItems() = default;

  std::vector<LayoutCreateSet> Sets;
  // Index into Sets of the set in use; stored with the file.
  int SelectedIndex = 0;

  // The set at SelectedIndex; null when the index is outside Sets.
  const LayoutCreateSet* SelectedSet() const;

  std::string_view RootElementName() const override { return "LayoutCreateItems"; }
  // Reads the sets and SelectedIndex (0 when missing) from their file's root element,
  // replacing those held (a missing paper size is A1, a missing scale 100). False for a scale
  // not above 0; a set or layout without a name, or a set name used twice, throws; either way
  // the load fails and nothing changes. Layout names may repeat within a set.
  bool ReadXml(const pugi::xml_node& root);
  // Writes SelectedIndex and every set with its layouts.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const LayoutCreateItems& a, const LayoutCreateItems& b) {
    return a.Sets == b.Sets && a.SelectedIndex == b.SelectedIndex;
  }
};

}  // namespace Halvex::Tools
