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
  explicit PrintPenWidth(std::string name) : Name(std::move(name)) {}

  std::string Name;

  std::optional<double> Width(int32_t pen) const;
  void SetWidth(int32_t pen, double millimetres) { widths_[pen] = millimetres; }
  const std::map<int32_t, double>& Widths() const { return widths_; }
  void Clear() { widths_.clear(); }

  friend bool operator==(const PrintPenWidth&, const PrintPenWidth&) = default;

 private:
  std::map<int32_t, double> widths_;
};

}  // namespace Halvex::Tools
