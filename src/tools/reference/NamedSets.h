#pragma once
// The list behind the print pen documents: sets kept in order, one per name.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Halvex::Tools::Detail {

template <class Set>
std::shared_ptr<Set> FindNamedSet(const std::vector<std::shared_ptr<Set>>& sets, const std::string& name) {
  for (const auto& set : sets)
    if (set->Name == name) return set;
  return nullptr;
}

// A set whose name is already there replaces it in its place; a new name goes last.
template <class Set>
void AddNamedSet(std::vector<std::shared_ptr<Set>>& sets, std::shared_ptr<Set> set) {
  if (!set) return;
  for (auto& existing : sets)
    if (existing->Name == set->Name) {
      existing = std::move(set);
      return;
    }
  sets.push_back(std::move(set));
}

template <class Set>
bool RemoveNamedSet(std::vector<std::shared_ptr<Set>>& sets, const std::string& name) {
  const auto at = std::find_if(sets.begin(), sets.end(), [&](const auto& s) { return s->Name == name; });
  if (at == sets.end()) return false;
  sets.erase(at);
  return true;
}

}  // namespace Halvex::Tools::Detail
