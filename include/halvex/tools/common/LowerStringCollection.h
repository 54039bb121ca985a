#pragma once
// A set of names compared without regard to letter case (full Unicode case folding).

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Halvex::Tools {

class LowerStringCollection {
 public:
  using const_iterator = std::vector<std::string>::const_iterator;

  LowerStringCollection() = default;
  // Adds the names in order, as Add does: a later name equal to an earlier one ignoring case
  // is dropped.
  LowerStringCollection(std::initializer_list<std::string> names);

  // Adds a name unless an equal one (ignoring case) is there; true when it was added.
  // The spelling of the first Add is the one kept.
  bool Add(std::string_view name);
  // True when a name equal to `name` ignoring case is in the set.
  bool Contains(std::string_view name) const;
  // Removes the name equal to `name` ignoring case; true when there was one.
  bool Remove(std::string_view name);
  // Removes every name.
  void Clear();
  // The number of names (names differing only in case count once).
  std::size_t Count() const { return names_.size(); }

  // The names in the order they were added, as first spelled.
  const_iterator begin() const { return names_.begin(); }
  // Past the last name.
  const_iterator end() const { return names_.end(); }

 private:
  std::vector<std::string> names_;
  std::vector<std::string> folded_;  // CaseFold of names_[i]
  std::unordered_set<std::string> lookup_;
};

}  // namespace Halvex::Tools
