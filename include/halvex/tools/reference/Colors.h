#pragma once
// The colour table of the drawing pens: pen colour number (1 and up) -> ARGB colour and name.
//
// A brightness is an integer from -100 to 100 (values outside are clamped): 0 leaves a colour
// as it is, a positive value moves every channel that share of the way towards 255 (100 gives
// white), a negative value that share of the way towards 0 (-100 gives black). Alpha is kept.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"
#include "halvex/tools/drawing/Color.h"

namespace Halvex::Tools {

// One entry of the table: its pen colour number, its name (may be empty) and its colour.
struct ColorItem {
  int32_t Index = 0;
  std::string Name;
  ::Halvex::Tools::Color Color;

  friend bool operator==(const ColorItem&, const ColorItem&) = default;
};

class Colors : public Document<Colors> {
 public:
  Colors() = default;
  // A deep copy: the copy's entries are new objects, not shared with the other table.
  Colors(const Colors& other);
  // Replaces the content with a deep copy of the other's (new entry objects).
  Colors& operator=(const Colors& other);
  Colors(Colors&&) noexcept = default;
  Colors& operator=(Colors&&) noexcept = default;

  std::string_view RootElementName() const override { return "Colors"; }
  // Replaces the table with the root's <Color> children: index (1 to 32767) and argb
  // required, name optional; the colour is read leniently (blanks, '#' and six-digit
  // colours accepted). A repeated index replaces the earlier entry.
  bool ReadXml(const pugi::xml_node& root);
  // Writes one <Color> element per entry in ascending number order: index, name when set,
  // and the colour as eight ARGB hexadecimal digits without '#'.
  void WriteXml(pugi::xml_node& root) const override;

  using Document<Colors>::Clone;
  // A new table with the brightness applied to every colour.
  std::shared_ptr<Colors> Clone(int32_t brightness) const;
  // Makes the target hold exactly this table's entries, brightness applied. The target keeps
  // its identity, and so do its entry objects whose index this table also has.
  void CopyTo(Colors& target, int32_t brightness) const;

  // True when the table has an entry of that pen colour number.
  bool IsEnableIndex(int32_t index) const;
  // The entry of the number, or null. The entry is shared: writing its Color changes the table.
  std::shared_ptr<ColorItem> Item(int32_t index) const;
  // Adds the entry or replaces the colour and name of the entry with the same number.
  void SetItem(int32_t index, const ::Halvex::Tools::Color& color, const std::string& name = {});
  // Removes the entry of that number; false when there is none.
  bool Remove(int32_t index);
  // Removes every entry.
  void Clear();
  // The number of entries.
  size_t Count() const { return items_.size(); }
  // Entries in ascending number order.
  const std::vector<std::shared_ptr<ColorItem>>& Items() const { return items_; }

  // The colour with the brightness applied as described above (clamped to -100..100; 0
  // returns it unchanged; alpha kept, channels rounded).
  static ::Halvex::Tools::Color ApplyBrightness(const ::Halvex::Tools::Color& color, int32_t brightness);

  friend bool operator==(const Colors& a, const Colors& b);

 private:
  std::vector<std::shared_ptr<ColorItem>> items_;  // ascending Index
  // The entries' numbers in the same order, searched in place of the entries themselves:
  // one contiguous block, no allocation per entry.
  std::vector<int32_t> indices_;
  // Where the entry of the number is in items_, or items_.size().
  size_t Position(int32_t index) const;
};

}  // namespace Halvex::Tools
