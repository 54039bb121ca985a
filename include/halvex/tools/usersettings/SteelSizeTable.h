#pragma once
// Structural steel sections (H, I, channel, angle, ...) from the installation's table
// ("SteelSize(JIS).xml") and the user's choices kept in the local settings store: the
// section drawn by default and which sections are hidden from the lists.
// Store keys: "SteelSizeTable.DefaultType", "SteelSizeTable.DefaultSize",
// "SteelSizeTable.HiddenSizes" (names joined by '|'). File format: docs/formats/user-settings.md.

#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

struct SettingsTable;

class SettingsProvider;

// One steel section of the table, with its dimensions and weight.
struct SteelSize {
  std::string Type;     // e.g. "H", "I", "C", "L"
  std::string Name;     // e.g. "H-200x100x5.5x8"
  double Height = 0;    // mm
  double Width = 0;     // mm
  double WebThickness = 0;     // mm
  double FlangeThickness = 0;  // mm
  double WeightPerMeter = 0;   // kg/m
  friend bool operator==(const SteelSize&, const SteelSize&) = default;
};

class SteelSizeTable : public Document<SteelSizeTable> {
 public:
  SteelSizeTable() = default;

  std::vector<SteelSize> Sizes;
  std::string DefaultType = "H";
  std::string DefaultSize;
  std::vector<std::string> HiddenSizes;

  // The user's choices kept in the store, in the order Load reads and Save writes them.
  static const SettingsTable& Fields();

  // Reads the table file (all or nothing) and then the user's choices from the store; keys
  // that are missing leave the choices as they are. Returns whether the file was read.
  bool Load(const SettingsProvider& store, const std::string& path);
  // Writes the user's choices into the store (the table itself is the installation's).
  void Save(SettingsProvider& store) const;
  // The table file or stream only, all or nothing; the store is not touched.
  using DataDocument::Load;
  // Writes the table only; the user's choices are not part of the file.
  using DataDocument::Save;

  // The first size with exactly that name, or null.
  const SteelSize* Find(std::string_view name) const;
  // Whether the name is one of HiddenSizes (exact match).
  bool IsHidden(std::string_view name) const;

  std::string_view RootElementName() const override { return "SteelSizeTable"; }
  // Replaces Sizes with the root's "Size" elements: "type", "name", "height" and "width"
  // (required), "web", "flange" and "weight". False, changing nothing, for a missing or
  // malformed value. The user's choices stay as they are.
  bool ReadXml(const pugi::xml_node& root);
  // Writes one "Size" element per size, as ReadXml reads them.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const SteelSizeTable& a, const SteelSizeTable& b) {
    return a.Sizes == b.Sizes && a.DefaultType == b.DefaultType && a.DefaultSize == b.DefaultSize &&
           a.HiddenSizes == b.HiddenSizes;
  }
};

}  // namespace Halvex::Tools
