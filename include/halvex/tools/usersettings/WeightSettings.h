#pragma once
// Unit weights of pipe per material and nominal diameter, used by the weight calculation
// of parts that the catalogue gives no weight for (custom sizes).
// File format: docs/formats/user-settings.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"
#include "halvex/tools/usersettings/LanguageFlags.h"

namespace Halvex::Tools {

// The weight per metre of one material in one nominal diameter.
struct UnitWeight {
  std::string Material;
  double NominalDiameter = 0;  // mm
  double WeightPerMeter = 0;   // kg/m, empty pipe
  friend bool operator==(const UnitWeight&, const UnitWeight&) = default;
};

class WeightSettings : public Document<WeightSettings>, public LanguageFlags {
 public:
  WeightSettings() = default;

  // Whether the weight of the contained fluid is added.
  bool IncludeFluid = false;
  double FluidDensity = 1000;  // kg/m3
  std::vector<UnitWeight> Entries;

  // The first entry's kg/m for an exact material and diameter; nullopt when none (the fluid
  // is not included).
  std::optional<double> WeightPerMeter(std::string_view material, double nominalDiameter) const;

  std::string_view RootElementName() const override { return "WeightSettings"; }
  // Replaces the content with the root's: the optional "languages", "includeFluid" and
  // "fluidDensity" attributes and one "Entry" element each, with "material", "diameter" and
  // "weight", all required. False for a missing or malformed value.
  bool ReadXml(const pugi::xml_node& root);
  // Writes every field as the attributes and "Entry" elements that ReadXml reads.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const WeightSettings& a, const WeightSettings& b) {
    return a.IncludeFluid == b.IncludeFluid && a.FluidDensity == b.FluidDensity && a.Entries == b.Entries &&
           static_cast<const LanguageFlags&>(a) == static_cast<const LanguageFlags&>(b);
  }
};

}  // namespace Halvex::Tools
