#pragma once
// The user's named sets of print colours ("PrintPenColors.dat"), matched to the print width
// sets by name.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"
#include "halvex/tools/reference/PrintPenColor.h"

namespace Halvex::Tools {

class PrintPenColors : public Document<PrintPenColors> {
 public:
  PrintPenColors() = default;
  // A deep copy: the copy's sets are new objects, not shared with the other list.
  PrintPenColors(const PrintPenColors& other);
  // Replaces the content with a deep copy of the other's.
  PrintPenColors& operator=(const PrintPenColors& other);
  PrintPenColors(PrintPenColors&&) noexcept = default;
  PrintPenColors& operator=(PrintPenColors&&) noexcept = default;

  std::string_view RootElementName() const override { return "PrintPenColors"; }
  // Replaces the sets with the root's <Set> children (name required and not empty,
  // monochrome optional) and their <Pen> children (number 0 to 32767 and argb required, the
  // colour read leniently). A repeated set name replaces the earlier set.
  bool ReadXml(const pugi::xml_node& root);
  // Writes every set in order with its monochrome switch and its pens in number order.
  void WriteXml(pugi::xml_node& root) const override;

  // The set of that name, or null.
  std::shared_ptr<PrintPenColor> Item(const std::string& name) const;
  // Whether a set of exactly that name is listed.
  bool ContainsSetName(const std::string& name) const { return Item(name) != nullptr; }
  // Adds the set, replacing one with the same name.
  void Add(std::shared_ptr<PrintPenColor> set);
  // Removes the set of that name; false when there is none.
  bool Remove(const std::string& name);
  // Removes every set.
  void Clear();
  // The sets in file (or first insertion) order.
  const std::vector<std::shared_ptr<PrintPenColor>>& Items() const { return sets_; }
  // The number of sets.
  size_t Count() const { return sets_.size(); }

  friend bool operator==(const PrintPenColors& a, const PrintPenColors& b);

 private:
  std::vector<std::shared_ptr<PrintPenColor>> sets_;
};

}  // namespace Halvex::Tools
