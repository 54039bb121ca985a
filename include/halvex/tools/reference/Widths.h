#pragma once
// The line widths of the drawing pens: pen width number (1 and up) -> width in millimetres.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

struct WidthItem {
  int32_t Index = 0;
  std::string Name;
  double Width = 0.0;  // millimetres

  friend bool operator==(const WidthItem&, const WidthItem&) = default;
};

class Widths : public Document<Widths> {
 public:
  std::string_view RootElementName() const override { return "Widths"; }
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  bool IsEnableIndex(int32_t index) const;
  // The width of a pen width number, or empty when the table has none.
  std::optional<double> Width(int32_t index) const;
  // Adds the entry or replaces the entry with the same number.
  void SetItem(int32_t index, double width, const std::string& name = {});
  void Clear() { items_.clear(); }
  size_t Count() const { return items_.size(); }
  // Entries in ascending number order.
  const std::vector<WidthItem>& Items() const { return items_; }

  friend bool operator==(const Widths& a, const Widths& b) { return a.items_ == b.items_; }

 private:
  std::vector<WidthItem> items_;  // ascending Index
};

}  // namespace Halvex::Tools
