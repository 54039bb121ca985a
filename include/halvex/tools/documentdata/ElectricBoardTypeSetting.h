#pragma once
// The types of electric boards (distribution and control panels) offered when a board is
// placed, stored as "ElectricBoardTypeSetting.dat". File format: docs/formats/document-data.md.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

// A type of electrical distribution board: name, symbol, voltage and phases.
struct ElectricBoardType {
  std::string Name;      // unique, not empty, e.g. "Lighting panel"
  std::string Symbol;    // e.g. "L"
  int32_t Voltage = 200; // V, > 0
  int32_t Phases = 3;    // 1 or 3
  friend bool operator==(const ElectricBoardType&, const ElectricBoardType&) = default;
};

class ElectricBoardTypeSetting : public Document<ElectricBoardTypeSetting> {
 public:
  ElectricBoardTypeSetting() = default;

  std::vector<ElectricBoardType> Types;

  // The board type of exactly that name, or nullopt.
  std::optional<ElectricBoardType> Find(std::string_view name) const;

  std::string_view RootElementName() const override { return "ElectricBoardTypeSetting"; }
  // Reads the board types from their file's root element, replacing those held (missing
  // voltage 200, phases 3). False for a voltage not above 0 or phases other than 1 or 3; a
  // type without a name or a name used twice throws; either way the load fails and nothing
  // changes.
  bool ReadXml(const pugi::xml_node& root);
  // Writes every board type.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const ElectricBoardTypeSetting& a, const ElectricBoardTypeSetting& b) {
    return a.Types == b.Types;
  }
};

}  // namespace Halvex::Tools
