/*
 * Keeps a list of names that is unique regardless of case, in the order and spelling of their
 * first insertion. names_ and folded_ run in parallel by index and lookup_ holds the same folded
 * keys, so a change must reach all three.
 */
#include "halvex/tools/common/LowerStringCollection.h"

#include <algorithm>

#include "halvex/tools/common/CaseFold.h"

namespace Halvex::Tools {

LowerStringCollection::LowerStringCollection(std::initializer_list<std::string> names) {
  for (const std::string& name : names) Add(name);
}

bool LowerStringCollection::Add(std::string_view name) {
  std::string folded = CaseFold(name);
  // After "Pump", adding "PUMP" returns false and leaves "Pump" as it was.
  if (!lookup_.insert(folded).second) return false;
  names_.emplace_back(name);
  folded_.push_back(std::move(folded));
  return true;
}

bool LowerStringCollection::Contains(std::string_view name) const { return lookup_.count(CaseFold(name)) != 0; }

bool LowerStringCollection::Remove(std::string_view name) {
  const std::string folded = CaseFold(name);
  if (lookup_.erase(folded) == 0) return false;
  const auto at = std::find(folded_.begin(), folded_.end(), folded);
  // Taken before the erase, which invalidates the iterator.
  const auto index = at - folded_.begin();
  folded_.erase(at);
  names_.erase(names_.begin() + index);
  return true;
}

void LowerStringCollection::Clear() {
  names_.clear();
  folded_.clear();
  lookup_.clear();
}

}  // namespace Halvex::Tools
