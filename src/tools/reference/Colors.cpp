#include "halvex/tools/reference/Colors.h"

#include <algorithm>
#include <cmath>

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

namespace X = XmlValues;
// Reference files are installation files that people edit by hand.
constexpr X::Reading tolerant = X::Reading::Tolerant;

Colors::Colors(const Colors& other) : Document<Colors>(other) {
  items_.reserve(other.items_.size());
  for (const auto& item : other.items_) items_.push_back(std::make_shared<ColorItem>(*item));
  indices_ = other.indices_;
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
  size_t count = 0;
  for (pugi::xml_node node = root.child("Color"); node; node = node.next_sibling("Color")) ++count;
  // The entries are made together in one block (each shared entry keeps the block alive),
  // rather than one allocation each; files list them in ascending order, and a file that
  // does not is read entry by entry.
  const std::shared_ptr<ColorItem[]> block = std::make_shared<ColorItem[]>(count);
  size_t read = 0;
  bool ascending = true;
  for (pugi::xml_node node : root.children("Color")) {
    ColorItem& item = block[read++];
    item.Index = X::RequiredInt(node, "index", 1, INT16_MAX);
    item.Color = X::ParseColor(X::Required(node, "argb"), X::ColorText::Bare, tolerant);
    if (const pugi::xml_attribute name = node.attribute("name")) item.Name = name.value();
    if (read > 1 && !(block[read - 2].Index < item.Index)) ascending = false;
  }
  if (!ascending) {
    for (size_t i = 0; i < count; ++i) SetItem(block[i].Index, block[i].Color, block[i].Name);
    return true;
  }
  items_.reserve(count);
  indices_.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    items_.emplace_back(block, &block[i]);
    indices_.push_back(block[i].Index);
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
  // Both tables are in number order: the target's entry of each number is found walking
  // along beside this table's.
  size_t at = 0;
  for (const auto& item : items_) {
    while (at < target.indices_.size() && target.indices_[at] < item->Index) ++at;
    std::shared_ptr<ColorItem> entry;
    if (at < target.indices_.size() && target.indices_[at] == item->Index) entry = target.items_[at];
    if (!entry) entry = std::make_shared<ColorItem>();
    entry->Index = item->Index;
    entry->Name = item->Name;
    entry->Color = ApplyBrightness(item->Color, brightness);
    next.push_back(std::move(entry));
  }
  target.items_ = std::move(next);
  target.indices_ = indices_;
}

size_t Colors::Position(int32_t index) const {
  const auto at = std::lower_bound(indices_.begin(), indices_.end(), index);
  return at != indices_.end() && *at == index ? static_cast<size_t>(at - indices_.begin()) : items_.size();
}

bool Colors::IsEnableIndex(int32_t index) const { return Position(index) != items_.size(); }

std::shared_ptr<ColorItem> Colors::Item(int32_t index) const {
  const size_t at = Position(index);
  return at == items_.size() ? nullptr : items_[at];
}

void Colors::SetItem(int32_t index, const Color& color, const std::string& name) {
  // Files list the colours in ascending order: a new one usually goes at the end.
  if (indices_.empty() || indices_.back() < index) {
    items_.push_back(std::make_shared<ColorItem>(ColorItem{index, name, color}));
    indices_.push_back(index);
    return;
  }
  const auto at = std::lower_bound(indices_.begin(), indices_.end(), index);
  const auto position = at - indices_.begin();
  if (*at == index) {
    ColorItem& existing = *items_[static_cast<size_t>(position)];
    existing.Color = color;
    existing.Name = name;
    return;
  }
  items_.insert(items_.begin() + position, std::make_shared<ColorItem>(ColorItem{index, name, color}));
  indices_.insert(at, index);
}

bool Colors::Remove(int32_t index) {
  const size_t at = Position(index);
  if (at == items_.size()) return false;
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
  indices_.erase(indices_.begin() + static_cast<std::ptrdiff_t>(at));
  return true;
}

void Colors::Clear() {
  items_.clear();
  indices_.clear();
}

bool operator==(const Colors& a, const Colors& b) {
  // Compares the items, not the pointers; positions_ follows from them and needs no test.
  return std::equal(a.items_.begin(), a.items_.end(), b.items_.begin(), b.items_.end(),
                    [](const auto& x, const auto& y) { return *x == *y; });
}

}  // namespace Halvex::Tools
