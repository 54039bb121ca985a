#pragma once
// Marks drawn on electrical wiring: the tick marks that count conductors and the text of
// each cable type, stored as "WiringMarkSetting.dat". File format: docs/formats/document-data.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

// How wiring of one cable type is marked: the text beside it and the conductor ticks.
struct WiringMark {
  std::string CableType;   // e.g. "VVF2.0-3C"
  std::string MarkText;    // text written beside the wiring, e.g. "2.0-3C"
  int32_t Conductors = 2;  // tick marks drawn, >= 1
  friend bool operator==(const WiringMark&, const WiringMark&) = default;
};

class WiringMarkSetting : public Document<WiringMarkSetting> {
 public:
  WiringMarkSetting() = default;

  double TickLength = 2.0;   // mm on paper, > 0
  double TextHeight = 2.5;   // mm on paper, > 0
  bool ShowConductorTicks = true;
  std::vector<WiringMark> Marks;  // cable types unique

  // The mark for exactly that cable type, or nullopt when it has none.
  std::optional<WiringMark> MarkOf(std::string_view cableType) const;

  std::string_view RootElementName() const override { return "WiringMarkSetting"; }
  // Reads the setting from its file's root element, replacing what is held (missing values
  // take the defaults above). False for a tick length or text height not above 0 or fewer
  // than 1 conductor; a mark without a cable type or a cable type used twice throws; either
  // way the load fails and nothing changes.
  bool ReadXml(const pugi::xml_node& root);
  // Writes the setting with every mark.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const WiringMarkSetting& a, const WiringMarkSetting& b) {
    return a.TickLength == b.TickLength && a.TextHeight == b.TextHeight &&
           a.ShowConductorTicks == b.ShowConductorTicks && a.Marks == b.Marks;
  }
};

}  // namespace Halvex::Tools
