#pragma once
// The zones (areas) a building is divided into for quantities and drawings, stored as
// "ZoneSetting.dat". File format: docs/formats/document-data.md.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

// One zone of the building: its name, code and outline colour.
struct Zone {
  std::string Name;      // unique, not empty, e.g. "North wing"
  std::string Code;      // e.g. "N"
  int16_t PenColor = 0;  // pen colour number of the zone outline
  friend bool operator==(const Zone&, const Zone&) = default;
};

class ZoneSetting : public Document<ZoneSetting> {
 public:
  ZoneSetting() = default;

  bool ShowZoneNames = true;
  double LabelHeight = 3.5;  // mm on paper, > 0
  std::vector<Zone> Zones;

  // The zone of exactly that name, or nullopt.
  std::optional<Zone> Find(std::string_view name) const;

  std::string_view RootElementName() const override { return "ZoneSetting"; }
  // Reads the setting from its file's root element, replacing what is held (missing values
  // take the defaults above). False for a label height not above 0; a zone without a name or
  // a name used twice throws; either way the load fails and nothing changes.
  bool ReadXml(const pugi::xml_node& root);
  // Writes the setting with every zone.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const ZoneSetting& a, const ZoneSetting& b) {
    return a.ShowZoneNames == b.ShowZoneNames && a.LabelHeight == b.LabelHeight && a.Zones == b.Zones;
  }
};

}  // namespace Halvex::Tools
