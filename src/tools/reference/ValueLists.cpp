/*
 * Holds value lists in the order their keys were first added, with an index from key to position.
 * Reading replaces the whole content and feeds the lists through Add, which keeps one list per
 * key. The lists are shared pointers, so a list got from Item is the stored one and changes to it
 * show here.
 */
#include "halvex/tools/reference/ValueLists.h"

#include <algorithm>
#include <stdexcept>

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

namespace X = XmlValues;

// The lists are copied one by one so that the two objects share none; positions_ can be taken as
// it is because the order stays the same.
ValueLists::ValueLists(const ValueLists& other) : Document<ValueLists>(other), positions_(other.positions_) {
  lists_.reserve(other.lists_.size());
  for (const auto& list : other.lists_) lists_.push_back(std::make_shared<ValueList>(*list));
}

ValueLists& ValueLists::operator=(const ValueLists& other) {
  if (this != &other) {
    ValueLists copy(other);
    *this = std::move(copy);
  }
  return *this;
}

bool ValueLists::ReadXml(const pugi::xml_node& root) {
  Clear();
  for (pugi::xml_node node : root.children("ValueList")) {
    const std::string_view key = X::Required(node, "key");
    if (key.empty()) throw std::invalid_argument("empty value list key");
    auto list = std::make_shared<ValueList>(std::string(key));
    for (pugi::xml_node item : node.children("Item"))
      list->Add(std::string(X::Required(item, "name")), std::string(X::Required(item, "value")));
    Add(std::move(list));
  }
  return true;
}

void ValueLists::WriteXml(pugi::xml_node& root) const {
  for (const auto& list : lists_) {
    pugi::xml_node node = root.append_child("ValueList");
    X::SetText(node, "key", list->Key());
    for (const ValueListItem& item : list->Items()) {
      pugi::xml_node entry = node.append_child("Item");
      X::SetText(entry, "name", item.Name);
      X::SetText(entry, "value", item.Value);
    }
  }
}

std::shared_ptr<ValueList> ValueLists::Item(const std::string& key) const {
  const auto found = positions_.find(key);
  return found == positions_.end() ? nullptr : lists_[found->second];
}

void ValueLists::Add(std::shared_ptr<ValueList> list) {
  if (!list) return;
  const auto found = positions_.find(list->Key());
  if (found != positions_.end()) {
    // A list with a known key takes the old one's place, so the position in the index stays right.
    lists_[found->second] = std::move(list);
    return;
  }
  positions_.emplace(list->Key(), lists_.size());
  lists_.push_back(std::move(list));
}

std::vector<std::string> ValueLists::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(lists_.size());
  for (const auto& list : lists_) keys.push_back(list->Key());
  return keys;
}

void ValueLists::Clear() {
  lists_.clear();
  positions_.clear();
}

// Order counts: the same lists in another order are unequal. positions_ follows from lists_ and
// needs no comparison.
bool operator==(const ValueLists& a, const ValueLists& b) {
  return std::equal(a.lists_.begin(), a.lists_.end(), b.lists_.begin(), b.lists_.end(),
                    [](const auto& x, const auto& y) { return *x == *y; });
}

}  // namespace Halvex::Tools
