#pragma once
// An index of the nodes of a spot-parts tree: parts by sheet path, nodes by name. Built from
// a null tree it is an empty index (HasTree false) that answers every look-up with nothing.
// The index shares the tree's nodes; it does not copy them.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "halvex/tools/reference/SpotPartsTree.h"

namespace Halvex::Tools {

class SpotPartsTreeItems {
 public:
  // Rebuilds the index from the tree as it is now (a null tree gives the empty index). Nodes
  // added to the tree later are not indexed until SetItems runs again.
  void SetItems(const std::shared_ptr<SpotPartsTree>& tree);

  // Whether the index was built from a tree (not null).
  bool HasTree() const { return tree_ != nullptr; }
  // The tree of the last SetItems; null for the empty index.
  const std::shared_ptr<SpotPartsTree>& Tree() const { return tree_; }
  // Every node below the root in depth-first order.
  const std::vector<std::shared_ptr<SpotPartsTree>>& Items() const { return items_; }
  // The number of nodes below the root.
  size_t Count() const { return items_.size(); }
  // The first part with that sheet path, or null.
  std::shared_ptr<SpotPartsTree> ItemByPath(const std::string& path) const;
  // Every node with that name, depth-first.
  std::vector<std::shared_ptr<SpotPartsTree>> ItemsByName(const std::string& name) const;
  // Whether a part with exactly that sheet path is indexed.
  bool ContainsPath(const std::string& path) const { return byPath_.count(path) != 0; }

 private:
  std::shared_ptr<SpotPartsTree> tree_;
  std::vector<std::shared_ptr<SpotPartsTree>> items_;
  std::unordered_map<std::string, size_t> byPath_;
  std::unordered_multimap<std::string, size_t> byName_;
};

}  // namespace Halvex::Tools
