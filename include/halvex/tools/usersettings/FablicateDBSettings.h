#pragma once
// One fabrication database (flare, grooving, expansion, clincher, burring or bend): for each
// material and nominal diameter the tool and the allowance it adds to the cut length.
// File format: docs/formats/user-settings.md.

#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"
#include "halvex/tools/usersettings/LanguageFlags.h"

namespace Halvex::Tools {

// The tool and the allowance one fabrication step uses for a material and diameter.
struct FablicateDBEntry {
  std::string Material;
  double NominalDiameter = 0;  // mm
  std::string Tool;            // machine or die name
  double Allowance = 0;        // mm added to the cut length
  friend bool operator==(const FablicateDBEntry&, const FablicateDBEntry&) = default;
};

class FablicateDBSettings : public Document<FablicateDBSettings>, public LanguageFlags {
 public:
  FablicateDBSettings() = default;

  bool Enabled = true;
  std::vector<FablicateDBEntry> Entries;

  // The first entry for an exact material and diameter, or null; valid until Entries changes.
  const FablicateDBEntry* Find(std::string_view material, double nominalDiameter) const;

  std::string_view RootElementName() const override { return "FablicateDBSettings"; }
  // Replaces the content with the root's: the optional "languages" and "enabled"
  // attributes and one "Entry" element each, with "material" and "diameter" (required),
  // "tool" and "allowance". False for a missing or malformed value.
  bool ReadXml(const pugi::xml_node& root);
  // Writes every field as the attributes and "Entry" elements that ReadXml reads.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const FablicateDBSettings& a, const FablicateDBSettings& b) {
    return a.Enabled == b.Enabled && a.Entries == b.Entries &&
           static_cast<const LanguageFlags&>(a) == static_cast<const LanguageFlags&>(b);
  }
};

}  // namespace Halvex::Tools
