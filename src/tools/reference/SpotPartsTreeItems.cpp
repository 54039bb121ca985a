/*
 * Flattens a tree into a list and indexes the list by path and by name, so lookups need no tree
 * walk. The indexes hold positions in that list and describe the tree as it stood at SetItems;
 * after nodes are added to the tree, SetItems must run again.
 */
#include "halvex/tools/reference/SpotPartsTreeItems.h"

#include <algorithm>

namespace Halvex::Tools {

void SpotPartsTreeItems::SetItems(const std::shared_ptr<SpotPartsTree>& tree) {
  tree_ = tree;
  items_.clear();
  byPath_.clear();
  byName_.clear();
  if (!tree) return;
  items_.reserve(tree->DescendantCount());
  // Depth-first, parents before their children, with an explicit stack: a deep catalogue
  // must not exhaust the call stack.
  std::vector<std::pair<const SpotPartsTree*, size_t>> stack{{tree.get(), 0}};
  while (!stack.empty()) {
    auto& [node, next] = stack.back();
    if (next == node->Children().size()) {
      stack.pop_back();
      continue;
    }
    // `node` and `next` refer into the stack, which emplace_back below may reallocate, so `next`
    // is advanced here and neither is used after the push.
    const std::shared_ptr<SpotPartsTree>& child = node->Children()[next++];
    const size_t position = items_.size();
    items_.push_back(child);
    if (child->IsPart()) byPath_.emplace(child->Path, position);
    byName_.emplace(child->Name, position);
    stack.emplace_back(child.get(), 0);
  }
}

std::shared_ptr<SpotPartsTree> SpotPartsTreeItems::ItemByPath(const std::string& path) const {
  const auto found = byPath_.find(path);
  return found == byPath_.end() ? nullptr : items_[found->second];
}

std::vector<std::shared_ptr<SpotPartsTree>> SpotPartsTreeItems::ItemsByName(const std::string& name) const {
  std::vector<size_t> positions;
  const auto [begin, end] = byName_.equal_range(name);
  for (auto it = begin; it != end; ++it) positions.push_back(it->second);
  // Sorting the positions gives the nodes in tree order, whatever order the index returns them in.
  std::sort(positions.begin(), positions.end());
  std::vector<std::shared_ptr<SpotPartsTree>> nodes;
  for (size_t position : positions) nodes.push_back(items_[position]);
  return nodes;
}

}  // namespace Halvex::Tools
