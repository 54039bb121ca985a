#pragma once
// Standard lengths in which pipe is delivered, per material and nominal diameter: a run
// longer than its cut length is split into pieces of at most that length.
// File format: docs/formats/user-settings.md.

#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"
#include "halvex/tools/usersettings/LanguageFlags.h"

namespace Halvex::Tools {

// The delivered length of one material in one nominal diameter.
struct CutLength {
  std::string Material;
  double NominalDiameter = 0;  // mm
  double Length = 0;           // mm, the delivered length
  friend bool operator==(const CutLength&, const CutLength&) = default;
};

class CutLengthSettings : public Document<CutLengthSettings>, public LanguageFlags {
 public:
  CutLengthSettings() = default;

  // Used for materials and diameters without an entry.
  double DefaultLength = 4000;  // mm
  // Pieces shorter than this are merged with their neighbour.
  double MinimumLength = 100;   // mm
  std::vector<CutLength> Entries;

  // The entry's length for an exact material and diameter, else DefaultLength.
  double LengthFor(std::string_view material, double nominalDiameter) const;

  std::string_view RootElementName() const override { return "CutLengthSettings"; }
  // Replaces the content with the root's: the "languages", "defaultLength" and
  // "minimumLength" attributes (optional) and one "Entry" element per entry, each with
  // "material", "diameter" and "length". False for a missing or malformed required value.
  bool ReadXml(const pugi::xml_node& root);
  // Writes every field as the attributes and "Entry" elements that ReadXml reads.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const CutLengthSettings& a, const CutLengthSettings& b) {
    return a.DefaultLength == b.DefaultLength && a.MinimumLength == b.MinimumLength && a.Entries == b.Entries &&
           static_cast<const LanguageFlags&>(a) == static_cast<const LanguageFlags&>(b);
  }
};

}  // namespace Halvex::Tools
