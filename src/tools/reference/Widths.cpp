/*
 * Keeps widths with optional names under integer indexes, in a vector sorted by index. Binary
 * search finds an entry or the place where it belongs, so lookup and insertion both depend on that
 * order.
 */
#include "halvex/tools/reference/Widths.h"

#include <algorithm>
#include <stdexcept>

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

namespace X = XmlValues;

bool Widths::ReadXml(const pugi::xml_node& root) {
  items_.clear();
  for (pugi::xml_node node : root.children("Width")) {
    const int32_t index = X::RequiredInt(node, "index", 1, INT16_MAX);
    const double width = X::RequiredDouble(node, "width");
    // Written as a negated test so that NaN is refused as well as a negative number.
    if (!(width >= 0.0)) throw std::invalid_argument("negative width");
    SetItem(index, width, X::OptionalText(node, "name"));
  }
  return true;
}

void Widths::WriteXml(pugi::xml_node& root) const {
  for (const WidthItem& item : items_) {
    pugi::xml_node node = root.append_child("Width");
    X::SetInt(node, "index", item.Index);
    if (!item.Name.empty()) X::SetText(node, "name", item.Name);
    X::SetDouble(node, "width", item.Width);
  }
}

namespace {
auto Find(const std::vector<WidthItem>& items, int32_t index) {
  return std::lower_bound(items.begin(), items.end(), index,
                          [](const WidthItem& e, int32_t i) { return e.Index < i; });
}
}  // namespace

bool Widths::IsEnableIndex(int32_t index) const { return Width(index).has_value(); }

std::optional<double> Widths::Width(int32_t index) const {
  const auto at = Find(items_, index);
  if (at == items_.end() || at->Index != index) return std::nullopt;
  return at->Width;
}

void Widths::SetItem(int32_t index, double width, const std::string& name) {
  const auto at = Find(items_, index);
  if (at != items_.end() && at->Index == index) {
    // Find returns a const iterator, so the place is turned into a number to reach the item for
    // writing.
    const auto position = at - items_.begin();
    items_[position].Width = width;
    items_[position].Name = name;
    return;
  }
  // `at` is the first item with a larger index, so inserting there keeps the order: 5 put into 1,
  // 3, 7 goes before 7.
  items_.insert(at, WidthItem{index, name, width});
}

}  // namespace Halvex::Tools
