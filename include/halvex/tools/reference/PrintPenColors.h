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
  PrintPenColors(const PrintPenColors& other);
  PrintPenColors& operator=(const PrintPenColors& other);
  PrintPenColors(PrintPenColors&&) noexcept = default;
  PrintPenColors& operator=(PrintPenColors&&) noexcept = default;

  std::string_view RootElementName() const override { return "PrintPenColors"; }
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  // The set of that name, or null.
  std::shared_ptr<PrintPenColor> Item(const std::string& name) const;
  bool ContainsSetName(const std::string& name) const { return Item(name) != nullptr; }
  // Adds the set, replacing one with the same name.
  void Add(std::shared_ptr<PrintPenColor> set);
  bool Remove(const std::string& name);
  // Removes every set.
  void Clear();
  const std::vector<std::shared_ptr<PrintPenColor>>& Items() const { return sets_; }
  size_t Count() const { return sets_.size(); }

  friend bool operator==(const PrintPenColors& a, const PrintPenColors& b);

 private:
  std::vector<std::shared_ptr<PrintPenColor>> sets_;
};

}  // namespace Halvex::Tools
