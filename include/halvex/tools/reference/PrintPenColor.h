#pragma once
// One named set of print colours: pen colour number -> the colour it prints in. A pen
// without an entry prints in its drawing colour.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "halvex/tools/drawing/Color.h"

namespace Halvex::Tools {

class PrintPenColor {
 public:
  PrintPenColor() = default;
  // An empty set of that name.
  explicit PrintPenColor(std::string name) : Name(std::move(name)) {}

  std::string Name;
  // Print every pen without an entry in black.
  bool Monochrome = false;

  // The print colour of the pen colour number; empty when the set has no entry for it
  // (Monochrome is not applied here).
  std::optional<::Halvex::Tools::Color> Color(int32_t pen) const;
  // Sets the pen's print colour, replacing any earlier one.
  void SetColor(int32_t pen, const ::Halvex::Tools::Color& color) { colors_[pen] = color; }
  // Every entry, by pen colour number in ascending order.
  const std::map<int32_t, ::Halvex::Tools::Color>& Colors() const { return colors_; }
  // Removes every entry; the name and Monochrome stay.
  void Clear() { colors_.clear(); }

  friend bool operator==(const PrintPenColor&, const PrintPenColor&) = default;

 private:
  std::map<int32_t, ::Halvex::Tools::Color> colors_;
};

}  // namespace Halvex::Tools
