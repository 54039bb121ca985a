#pragma once
// The user's named sets of print line widths ("PrintPenWidths.dat") and the set in use.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"
#include "halvex/tools/reference/PrintPenWidth.h"

namespace Halvex::Tools {

class Widths;

class PrintPenWidths : public Document<PrintPenWidths> {
 public:
  PrintPenWidths() = default;
  // A deep copy: the copy's sets are new objects, not shared with the other list.
  PrintPenWidths(const PrintPenWidths& other);
  // Replaces the content with a deep copy of the other's.
  PrintPenWidths& operator=(const PrintPenWidths& other);
  PrintPenWidths(PrintPenWidths&&) noexcept = default;
  PrintPenWidths& operator=(PrintPenWidths&&) noexcept = default;

  std::string_view RootElementName() const override { return "PrintPenWidths"; }
  // Replaces the sets with the root's <Set> children (name required and not empty) and their
  // <Pen> children (number 0 to 32767 and a width of 0 or more required); the root's
  // "current" gives CurrentSetName ("Standard" when absent; it need not name a set).
  bool ReadXml(const pugi::xml_node& root);
  // Writes the current set's name on the root and every set in order, pens in number order.
  void WriteXml(pugi::xml_node& root) const override;

  // The name of the set that always exists after Reset: "Standard".
  static std::string StandardSetName();

  std::string CurrentSetName;

  // Replaces every set by the single standard set holding the line widths of the table, and
  // makes it the current set.
  void Reset(const Widths& widths);
  // Whether a set of exactly that name is listed.
  bool ContainsSetName(const std::string& name) const;
  // The set of that name, or null.
  std::shared_ptr<PrintPenWidth> Item(const std::string& name) const;
  // Adds the set, replacing one with the same name.
  void Add(std::shared_ptr<PrintPenWidth> set);
  // Removes the set of that name; false when there is none. CurrentSetName is not changed.
  bool Remove(const std::string& name);
  // Removes every set; CurrentSetName is not changed.
  void Clear();
  // The sets in file (or first insertion) order.
  const std::vector<std::shared_ptr<PrintPenWidth>>& Items() const { return sets_; }
  // The number of sets.
  size_t Count() const { return sets_.size(); }

  friend bool operator==(const PrintPenWidths& a, const PrintPenWidths& b);

 private:
  std::vector<std::shared_ptr<PrintPenWidth>> sets_;
};

}  // namespace Halvex::Tools
