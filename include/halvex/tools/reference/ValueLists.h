#pragma once
// A collection of value lists by key, read from one language's "ValueLists*.xml".

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"
#include "halvex/tools/reference/ValueList.h"

namespace Halvex::Tools {

class ValueLists : public Document<ValueLists> {
 public:
  ValueLists() = default;
  // A deep copy: the copy's lists are new objects, not shared with the other collection.
  ValueLists(const ValueLists& other);
  // Replaces the content with a deep copy of the other's.
  ValueLists& operator=(const ValueLists& other);
  ValueLists(ValueLists&&) noexcept = default;
  ValueLists& operator=(ValueLists&&) noexcept = default;

  std::string_view RootElementName() const override { return "ValueLists"; }
  // Replaces the lists with the root's <ValueList> children (key required and not empty)
  // and their <Item> children (name and value required). A repeated key replaces the earlier
  // list in its place.
  bool ReadXml(const pugi::xml_node& root);
  // Writes every list in order with its entries.
  void WriteXml(pugi::xml_node& root) const override;

  // The list of the key, or null.
  std::shared_ptr<ValueList> Item(const std::string& key) const;
  // Adds the list, replacing one with the same key.
  void Add(std::shared_ptr<ValueList> list);
  // The number of lists.
  size_t Count() const { return lists_.size(); }
  // Keys in file order.
  std::vector<std::string> Keys() const;
  // Removes every list.
  void Clear();

  friend bool operator==(const ValueLists& a, const ValueLists& b);

 private:
  std::vector<std::shared_ptr<ValueList>> lists_;  // file order
  std::unordered_map<std::string, size_t> positions_;
};

}  // namespace Halvex::Tools
