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
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const FloorHeightSetting& a, const FloorHeightSetting& b) { return a.Floors == b.Floors; }
};

}  // namespace Halvex::Tools
