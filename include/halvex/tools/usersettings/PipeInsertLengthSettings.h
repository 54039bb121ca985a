#pragma once
// How far a pipe goes into a fitting, per pipe material, joint type and nominal diameter;
// the length of a cut pipe is the distance between fittings plus both insert lengths.
// File format: docs/formats/user-settings.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"
#include "halvex/tools/usersettings/LanguageFlags.h"

namespace Halvex::Tools {

// The insert length of one material, connection and nominal diameter.
struct PipeInsertLength {
  std::string Material;    // e.g. "SGP", "VP"
  std::string Connection;  // e.g. "Screw", "Socket", "Weld"
  double NominalDiameter = 0;  // mm
  double Length = 0;           // mm
  friend bool operator==(const PipeInsertLength&, const PipeInsertLength&) = default;
};

class PipeInsertLengthSettings : public Document<PipeInsertLengthSettings>, public LanguageFlags {
 public:
  PipeInsertLengthSettings() = default;

  // Whether insert lengths are added when cut lengths are computed.
  bool Enabled = true;
  std::vector<PipeInsertLength> Entries;

  // The entry's length for an exact material, connection and diameter; nullopt when none.
  std::optional<double> Find(std::string_view material, std::string_view connection, double nominalDiameter) const;

  std::string_view RootElementName() const override { return "PipeInsertLengthSettings"; }
  // Replaces the content with the root's: the optional "languages" and "enabled"
  // attributes and one "Entry" element each, with "material", "connection", "diameter" and
  // "length", all required. False for a missing or malformed value.
  bool ReadXml(const pugi::xml_node& root);
  // Writes every field as the attributes and "Entry" elements that ReadXml reads.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const PipeInsertLengthSettings& a, const PipeInsertLengthSettings& b) {
    return a.Enabled == b.Enabled && a.Entries == b.Entries &&
           static_cast<const LanguageFlags&>(a) == static_cast<const LanguageFlags&>(b);
  }
};

}  // namespace Halvex::Tools
