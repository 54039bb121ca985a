#pragma once
// Sets of layers that a new document is created with, one set chosen at a time, stored as
// "LayerInfos.dat". File format: docs/formats/document-data.md.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

struct LayerCreateInfo {
  std::string Name;                        // unique within its set, not empty
  int16_t PenColor = 7;                    // pen colour number
  std::string LineType = "Continuous";
  bool Visible = true;
  bool Locked = false;
  friend bool operator==(const LayerCreateInfo&, const LayerCreateInfo&) = default;
};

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
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const LayerCreateItems& a, const LayerCreateItems& b) {
    return a.Sets == b.Sets && a.SelectedIndex == b.SelectedIndex;
  }
};

}  // namespace Halvex::Tools
