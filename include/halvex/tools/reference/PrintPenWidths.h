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
  PrintPenWidths(const PrintPenWidths& other);
  PrintPenWidths& operator=(const PrintPenWidths& other);
  PrintPenWidths(PrintPenWidths&&) noexcept = default;
  PrintPenWidths& operator=(PrintPenWidths&&) noexcept = default;

  std::string_view RootElementName() const override { return "PrintPenWidths"; }
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  // The name of the set that always exists after Reset: "Standard".
  static std::string StandardSetName();

  std::string CurrentSetName;

  // Replaces every set by the single standard set holding the line widths of the table, and
  // makes it the current set.
  void Reset(const Widths& widths);
  bool ContainsSetName(const std::string& name) const;
  // The set of that name, or null.
  std::shared_ptr<PrintPenWidth> Item(const std::string& name) const;
  // Adds the set, replacing one with the same name.
  void Add(std::shared_ptr<PrintPenWidth> set);
  bool Remove(const std::string& name);
  void Clear();
  const std::vector<std::shared_ptr<PrintPenWidth>>& Items() const { return sets_; }
  size_t Count() const { return sets_.size(); }

  friend bool operator==(const PrintPenWidths& a, const PrintPenWidths& b);

 private:
  std::vector<std::shared_ptr<PrintPenWidth>> sets_;
};

}  // namespace Halvex::Tools
