#pragma once
// The line widths of the drawing pens: pen width number (1 and up) -> width in millimetres.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

// One entry of the table: its pen width number, its name (may be empty) and its width.
struct WidthItem {
  int32_t Index = 0;
  std::string Name;
  double Width = 0.0;  // millimetres

  friend bool operator==(const WidthItem&, const WidthItem&) = default;
};

class Widths : public Document<Widths> {
 public:
  std::string_view RootElementName() const override { return "Widths"; }
  // Replaces the table with the root's <Width> children: index (1 to 32767) and a width of 0
  // or more required, name optional. A repeated index replaces the earlier entry.
  bool ReadXml(const pugi::xml_node& root);
  // Writes one <Width> element per entry in ascending number order; the name only when set.
  void WriteXml(pugi::xml_node& root) const override;

  // True when the table has an entry of that pen width number.
  bool IsEnableIndex(int32_t index) const;
  // The width of a pen width number, or empty when the table has none.
  std::optional<double> Width(int32_t index) const;
  // Adds the entry or replaces the entry with the same number.
  void SetItem(int32_t index, double width, const std::string& name = {});
  // Removes every entry.
  void Clear() { items_.clear(); }
  // The number of entries.
  size_t Count() const { return items_.size(); }
  // Entries in ascending number order.
  const std::vector<WidthItem>& Items() const { return items_; }

  friend bool operator==(const Widths& a, const Widths& b) { return a.items_ == b.items_; }

 private:
  std::vector<WidthItem> items_;  // ascending Index
};

}  // namespace Halvex::Tools
