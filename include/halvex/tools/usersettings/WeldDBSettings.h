#pragma once
// The welding database: for each material, nominal diameter and wall thickness the welding
// method and the number of passes, used for the fabrication lists of welded pipe.
// File format: docs/formats/user-settings.md.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"
#include "halvex/tools/usersettings/LanguageFlags.h"

namespace Halvex::Tools {

// How one material in one diameter and wall thickness is welded.
struct WeldDBEntry {
  std::string Material;
  double NominalDiameter = 0;  // mm
  double WallThickness = 0;    // mm
  std::string Method;          // e.g. "TIG", "Arc"
  int32_t Passes = 1;
  friend bool operator==(const WeldDBEntry&, const WeldDBEntry&) = default;
};

class WeldDBSettings : public Document<WeldDBSettings>, public LanguageFlags {
 public:
  WeldDBSettings() = default;

  bool Enabled = true;
  std::vector<WeldDBEntry> Entries;

  // The entry for an exact material and diameter, or null.
  const WeldDBEntry* Find(std::string_view material, double nominalDiameter) const;

  std::string_view RootElementName() const override { return "WeldDBSettings"; }
  // Replaces the content with the root's: the optional "languages" and "enabled"
  // attributes and one "Entry" element each, with "material", "diameter" and "thickness"
  // (required), "method" and "passes". False for a missing or malformed value or passes
  // below 1.
  bool ReadXml(const pugi::xml_node& root);
  // Writes every field as the attributes and "Entry" elements that ReadXml reads.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const WeldDBSettings& a, const WeldDBSettings& b) {
    return a.Enabled == b.Enabled && a.Entries == b.Entries &&
           static_cast<const LanguageFlags&>(a) == static_cast<const LanguageFlags&>(b);
  }
};

}  // namespace Halvex::Tools
