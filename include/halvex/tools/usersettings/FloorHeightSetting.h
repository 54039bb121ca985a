#pragma once
// The floors of a building with their levels, a document-level item stored as
// "FloorHeightSetting.dat". LookUp is the process-wide switch whether floor height lines
// are drawn looking up (from below) rather than down. File format: docs/formats/user-settings.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

// One floor of the building: its name, level and ceiling height.
struct FloorHeight {
  std::string Name;             // e.g. "1F", "RF"
  double Level = 0;             // mm above the reference level
  double CeilingHeight = 0;     // mm above the floor level
  friend bool operator==(const FloorHeight&, const FloorHeight&) = default;
};

class FloorHeightSetting : public Document<FloorHeightSetting> {
 public:
  FloorHeightSetting() = default;

  // Process-wide; true at start.
  static inline bool LookUp = true;

  // Ascending by Level; a file whose levels are not ascending is malformed.
  std::vector<FloorHeight> Floors;

  // The floor whose range [Level, next floor's Level) holds the level; nullopt below the first.
  std::optional<FloorHeight> FloorAt(double level) const;

  std::string_view RootElementName() const override { return "FloorHeightSetting"; }
  // Replaces the floors with the root's "Floor" elements, each with "name" and "level"
  // (required) and "ceilingHeight". False for a missing or malformed value or a level not
  // above the one before. LookUp is not part of the file.
  bool ReadXml(const pugi::xml_node& root);
  // Writes one "Floor" element per floor, in order.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const FloorHeightSetting& a, const FloorHeightSetting& b) { return a.Floors == b.Floors; }
};

}  // namespace Halvex::Tools
