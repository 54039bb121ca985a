/*
 * Holds a colour table keyed by index, reads and writes it as XML, and makes brighter or darker
 * copies. The items sit in items_, sorted by index, while positions_ maps each index to its place
 * there; whatever changes items_ must bring positions_ up to date. Items are handed out as shared
 * pointers, so a change made through one shows in the table.
 */
#include "halvex/tools/reference/Colors.h"

#include <algorithm>
#include <cmath>

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

namespace X = XmlValues;
// Reference files are installation files that people edit by hand.
constexpr X::Reading tolerant = X::Reading::Tolerant;

// Copies the items themselves, since copying the pointers would let two tables change each other's
// colours. The positions carry over because the order is the same.
Colors::Colors(const Colors& other) : Document<Colors>(other) {
  items_.reserve(other.items_.size());
  for (const auto& item : other.items_) items_.push_back(std::make_shared<ColorItem>(*item));
  positions_ = other.positions_;
}

Colors& Colors::operator=(const Colors& other) {
  if (this != &other) {
    // The copy is finished before this table is touched, so an exception while copying leaves it
    // as it was.
    Colors copy(other);
    *this = std::move(copy);
  }
  return *this;
}

bool Colors::ReadXml(const pugi::xml_node& root) {
  // Replaces the table: a colour file always holds the whole table.
  Clear();
  for (pugi::xml_node node : root.children("Color")) {
    const int32_t index = X::RequiredInt(node, "index", 1, INT16_MAX);
    const Color color = X::ParseColor(X::Required(node, "argb"), X::ColorText::Bare, tolerant);
    // When an index occurs twice in the file, the later entry overwrites the earlier one.
    SetItem(index, color, X::OptionalText(node, "name"));
  }
  return true;
}

void Colors::WriteXml(pugi::xml_node& root) const {
  for (const auto& item : items_) {
    pugi::xml_node node = root.append_child("Color");
    X::SetInt(node, "index", item->Index);
    if (!item->Name.empty()) X::SetText(node, "name", item->Name);
    X::SetText(node, "argb", X::FormatColor(item->Color, X::ColorText::Bare));
  }
}

Color Colors::ApplyBrightness(const Color& color, int32_t brightness) {
  const int32_t b = std::clamp(brightness, -100, 100);
  if (b == 0) return color;
  const auto channel = [b](uint8_t c) -> uint8_t {
    // Positive values move a channel towards 255, negative ones towards 0. For channel 100,
    // brightness 50 gives 100 + 155 * 0.5 = 177.5, rounded to 178, and -50 gives 50. Alpha is left
    // alone.
    const double value = b > 0 ? c + (255.0 - c) * b / 100.0 : c * (100.0 + b) / 100.0;
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
  };
  return Color::FromArgb(color.A(), channel(color.R()), channel(color.G()), channel(color.B()));
}

std::shared_ptr<Colors> Colors::Clone(int32_t brightness) const {
  auto clone = std::make_shared<Colors>(*this);
  for (const auto& item : clone->items_) item->Color = ApplyBrightness(item->Color, brightness);
  return clone;
}

void Colors::CopyTo(Colors& target, int32_t brightness) const {
  if (&target == this) {
    for (const auto& item : items_) item->Color = ApplyBrightness(item->Color, brightness);
    return;
  }
  std::vector<std::shared_ptr<ColorItem>> next;
  next.reserve(items_.size());
  for (const auto& item : items_) {
    // Items the target already has are reused and updated in place, so code holding one of them
    // sees the new colour. Indexes missing from this table drop out of the target.
    std::shared_ptr<ColorItem> entry = target.Item(item->Index);
    if (!entry) entry = std::make_shared<ColorItem>();
    entry->Index = item->Index;
    entry->Name = item->Name;
    entry->Color = ApplyBrightness(item->Color, brightness);
    next.push_back(std::move(entry));
  }
  target.items_ = std::move(next);
  // Valid for the target because its new list follows the order of this one.
  target.positions_ = positions_;
}

bool Colors::IsEnableIndex(int32_t index) const { return positions_.count(index) != 0; }

std::shared_ptr<ColorItem> Colors::Item(int32_t index) const {
  const auto found = positions_.find(index);
  return found == positions_.end() ? nullptr : items_[found->second];
}

void Colors::SetItem(int32_t index, const Color& color, const std::string& name) {
  if (auto existing = Item(index)) {
    existing->Color = color;
    existing->Name = name;
    return;
  }
  auto item = std::make_shared<ColorItem>(ColorItem{index, name, color});
  // Finds the place that keeps the list sorted. The index is new here, as an existing one was
  // handled above.
  const auto at = std::lower_bound(items_.begin(), items_.end(), index,
                                   [](const std::shared_ptr<ColorItem>& e, int32_t i) { return e->Index < i; });
  // Noted before the insertion, which invalidates the iterator.
  const bool atEnd = at == items_.end();
  items_.insert(at, std::move(item));
  // An item added at the end shifts nothing, so one new position is enough. Putting 2 between 1
  // and 3 moves 3 from position 1 to 2, which takes a full rebuild.
  if (atEnd)
    positions_[index] = items_.size() - 1;
  else
    Reindex();
}

bool Colors::Remove(int32_t index) {
  const auto found = positions_.find(index);
  if (found == positions_.end()) return false;
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(found->second));
  Reindex();
  return true;
}

void Colors::Clear() {
  items_.clear();
  positions_.clear();
}

void Colors::Reindex() {
  positions_.clear();
  for (size_t i = 0; i < items_.size(); ++i) positions_[items_[i]->Index] = i;
}

bool operator==(const Colors& a, const Colors& b) {
  // Compares the items, not the pointers; positions_ follows from them and needs no test.
  return std::equal(a.items_.begin(), a.items_.end(), b.items_.begin(), b.items_.end(),
                    [](const auto& x, const auto& y) { return *x == *y; });
}

}  // namespace Halvex::Tools
