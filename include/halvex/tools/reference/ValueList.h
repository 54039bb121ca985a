#pragma once
// One named list of value-list entries: display name (in the file's language) and a
// language-neutral value, in file order.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Halvex::Tools {

// One entry: the display name and the language-neutral value.
struct ValueListItem {
  std::string Name;
  std::string Value;

  friend bool operator==(const ValueListItem&, const ValueListItem&) = default;
};

class ValueList {
 public:
  ValueList() = default;
  // An empty list with that key.
  explicit ValueList(std::string key) : key_(std::move(key)) {}

  // The list's key in its collection.
  const std::string& Key() const { return key_; }

  // The number of entries.
  size_t Count() const { return items_.size(); }
  // Entry by position; throws std::out_of_range outside 0 to Count() - 1.
  const ValueListItem& Item(size_t index) const { return items_.at(index); }
  // The same as Item: throws std::out_of_range outside 0 to Count() - 1.
  const ValueListItem& operator[](size_t index) const { return items_.at(index); }
  // The entries in file (or insertion) order.
  const std::vector<ValueListItem>& Items() const { return items_; }
  // Appends an entry; names and values need not be unique. The texts are taken over.
  void Add(std::string name, std::string value) { items_.push_back({std::move(name), std::move(value)}); }
  // Removes every entry; the key stays.
  void Clear() { items_.clear(); }

  // The value of the first entry with the name; null when no entry has it.
  std::optional<std::string> ValueOfName(const std::string& name) const;
  // The name of the first entry with the value; null when no entry has it or the value is null.
  std::optional<std::string> NameOfValue(const std::optional<std::string>& value) const;
  // The position of the first entry with the name; -1 when no entry has it.
  int32_t IndexOfName(const std::string& name) const;
  // The position of the first entry with the value; -1 when no entry has it.
  int32_t IndexOfValue(const std::string& value) const;

  friend bool operator==(const ValueList&, const ValueList&) = default;

 private:
  std::string key_;
  std::vector<ValueListItem> items_;
};

}  // namespace Halvex::Tools
