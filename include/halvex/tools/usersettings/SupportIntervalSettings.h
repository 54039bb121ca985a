#pragma once
// Largest distance between pipe supports, per material and nominal diameter, used when
// supports are placed along a route. File format: docs/formats/user-settings.md.

#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

// The greatest distance between supports for one material in one nominal diameter.
struct SupportInterval {
  std::string Material;
  double NominalDiameter = 0;  // mm
  double Interval = 0;         // mm
  friend bool operator==(const SupportInterval&, const SupportInterval&) = default;
};

class SupportIntervalSettings : public Document<SupportIntervalSettings> {
 public:
  SupportIntervalSettings() = default;

  // Used for materials and diameters without an entry.
  double DefaultInterval = 2000;  // mm
  // Whether a support is also put next to every fitting.
  bool SupportAtFittings = true;
  std::vector<SupportInterval> Entries;

  // The first entry's interval for an exact material and diameter, else DefaultInterval.
  double IntervalFor(std::string_view material, double nominalDiameter) const;

  std::string_view RootElementName() const override { return "SupportIntervalSettings"; }
  // Replaces the content with the root's: the optional "defaultInterval" and
  // "supportAtFittings" attributes and one "Entry" element each, with "material", "diameter"
  // and "interval", all required. False for a missing or malformed value.
  bool ReadXml(const pugi::xml_node& root);
  // Writes every field as the attributes and "Entry" elements that ReadXml reads.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const SupportIntervalSettings& a, const SupportIntervalSettings& b) {
    return a.DefaultInterval == b.DefaultInterval && a.SupportAtFittings == b.SupportAtFittings &&
           a.Entries == b.Entries;
  }
};

}  // namespace Halvex::Tools
