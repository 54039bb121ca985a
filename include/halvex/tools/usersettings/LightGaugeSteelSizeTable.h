#pragma once
// Light-gauge (cold-formed) steel sections from the installation's table
// ("LightGaugeSteelSize.xml"). File format: docs/formats/user-settings.md.

#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

// One light-gauge (cold-formed) steel section, with its dimensions and weight.
struct LightGaugeSteelSize {
  std::string Type;    // e.g. "C" (lipped channel), "Z", "Hat"
  std::string Name;    // e.g. "C-100x50x20x2.3"
  double Height = 0;   // mm
  double Width = 0;    // mm
  double Lip = 0;      // mm
  double Thickness = 0;       // mm
  double WeightPerMeter = 0;  // kg/m
  friend bool operator==(const LightGaugeSteelSize&, const LightGaugeSteelSize&) = default;
};

class LightGaugeSteelSizeTable : public Document<LightGaugeSteelSizeTable> {
 public:
  LightGaugeSteelSizeTable() = default;

  std::vector<LightGaugeSteelSize> Sizes;

  // The first size with exactly that name, or null.
  const LightGaugeSteelSize* Find(std::string_view name) const;

  std::string_view RootElementName() const override { return "LightGaugeSteelSizeTable"; }
  // Replaces Sizes with the root's "Size" elements: "type", "name", "height", "width" and
  // "thickness" (required), "lip" and "weight". False for a missing or malformed value.
  bool ReadXml(const pugi::xml_node& root);
  // Writes one "Size" element per size, as ReadXml reads them.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const LightGaugeSteelSizeTable& a, const LightGaugeSteelSizeTable& b) {
    return a.Sizes == b.Sizes;
  }
};

}  // namespace Halvex::Tools
