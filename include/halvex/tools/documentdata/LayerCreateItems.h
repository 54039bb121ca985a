#pragma once
// Sets of layers that a new document is created with, one set chosen at a time, stored as
// "LayerInfos.dat". File format: docs/formats/document-data.md.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

// One layer a set creates: its name, pen colour, line type and state.
struct LayerCreateInfo {
  std::string Name;                        // unique within its set, not empty
  int16_t PenColor = 7;                    // pen colour number
  std::string LineType = "Continuous";
  bool Visible = true;
  bool Locked = false;
  friend bool operator==(const LayerCreateInfo&, const LayerCreateInfo&) = default;
};

// A named set of layers that are created together.
struct LayerCreateSet {
  std::string Name;  // unique among the sets, not empty
  std::vector<LayerCreateInfo> Layers;
  friend bool operator==(const LayerCreateSet&, const LayerCreateSet&) = default;
};

class LayerCreateItems : public Document<LayerCreateItems> {
 public:
  LayerCreateItems() = default;

  std::vector<LayerCreateSet> Sets;
  // Index into Sets of the set in use; stored with the file.
  int SelectedIndex = 0;

  // The set at SelectedIndex; null when the index is outside Sets.
  const LayerCreateSet* SelectedSet() const;

  std::string_view RootElementName() const override { return "LayerCreateItems"; }
  // Reads the sets and SelectedIndex (0 when missing) from their file's root element,
  // replacing those held. A set or layer without a name, or a name used twice among the sets
  // or within one set, throws, so the load fails and nothing changes. SelectedIndex is not
  // checked against the sets (SelectedSet answers null for one outside them).
  bool ReadXml(const pugi::xml_node& root);
  // Writes SelectedIndex and every set with its layers.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const LayerCreateItems& a, const LayerCreateItems& b) {
    return a.Sets == b.Sets && a.SelectedIndex == b.SelectedIndex;
  }
};

}  // namespace Halvex::Tools
