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

  std::optional<ElectricBoardType> Find(std::string_view name) const;

  std::string_view RootElementName() const override { return "ElectricBoardTypeSetting"; }
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const ElectricBoardTypeSetting& a, const ElectricBoardTypeSetting& b) {
    return a.Types == b.Types;
  }
};

}  // namespace Halvex::Tools
