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
  using DataDocument::Load;
  using DataDocument::Save;

  const SteelSize* Find(std::string_view name) const;
  bool IsHidden(std::string_view name) const;

  std::string_view RootElementName() const override { return "SteelSizeTable"; }
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const SteelSizeTable& a, const SteelSizeTable& b) {
    return a.Sizes == b.Sizes && a.DefaultType == b.DefaultType && a.DefaultSize == b.DefaultSize &&
           a.HiddenSizes == b.HiddenSizes;
  }
};

}  // namespace Halvex::Tools
