#pragma once
// One named set of print line widths: pen width number -> printed width in millimetres.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace Halvex::Tools {

class PrintPenWidth {
 public:
  PrintPenWidth() = default;
  // An empty set of that name.
  explicit PrintPenWidth(std::string name) : Name(std::move(name)) {}

  std::string Name;

  // The printed width in millimetres of the pen width number; empty when the set has no
  // entry for it.
  std::optional<double> Width(int32_t pen) const;
  // Sets the pen's printed width, replacing any earlier one (the value is not checked).
  void SetWidth(int32_t pen, double millimetres) { widths_[pen] = millimetres; }
  // Every entry, by pen width number in ascending order.
  const std::map<int32_t, double>& Widths() const { return widths_; }
  // Removes every entry; the name stays.
  void Clear() { widths_.clear(); }

  friend bool operator==(const PrintPenWidth&, const PrintPenWidth&) = default;

 private:
  std::map<int32_t, double> widths_;
};

}  // namespace Halvex::Tools
