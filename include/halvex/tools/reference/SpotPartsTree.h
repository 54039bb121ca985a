#pragma once
// A node of the spot-parts catalogue: a folder with child nodes, or a part (a node with a
// sheet path). The root node stands for the whole tree. Loading a file adds the file's top
// nodes to this node's children, so several files add up in one tree.

#include <memory>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class SpotPartsTree : public Document<SpotPartsTree> {
 public:
  SpotPartsTree() = default;
  // A node without children: a folder, or a part when a sheet path is given.
  explicit SpotPartsTree(std::string name, std::string path = {}) : Name(std::move(name)), Path(std::move(path)) {}
  // A deep copy of the node and everything below it; no node is shared with the other.
  SpotPartsTree(const SpotPartsTree& other);
  // Replaces the content with a deep copy of the other's.
  SpotPartsTree& operator=(const SpotPartsTree& other);
  SpotPartsTree(SpotPartsTree&&) noexcept = default;
  SpotPartsTree& operator=(SpotPartsTree&&) noexcept = default;

  std::string_view RootElementName() const override { return "SpotPartsTree"; }
  // Appends the root's nested <Node> children (name required, path optional) to this node's
  // children, keeping those it has; takes the root's name only when this node has none.
  // Nesting deeper than MaxNestingDepth fails the load.
  bool ReadXml(const pugi::xml_node& root);
  // Writes the name (when set) on the root and every node below as nested <Node> elements;
  // a path only for parts. This node's own path is not written.
  void WriteXml(pugi::xml_node& root) const override;

  std::string Name;
  std::string Path;  // sheet file of a part; empty for a folder

  // True for a part (a node with a sheet path), false for a folder.
  bool IsPart() const { return !Path.empty(); }
  // Appends the child (shared, not copied) as the last child; a null child is ignored.
  void Add(std::shared_ptr<SpotPartsTree> child);
  // The direct children in file (or insertion) order.
  const std::vector<std::shared_ptr<SpotPartsTree>>& Children() const { return children_; }
  // The number of direct children.
  size_t Count() const { return children_.size(); }
  // Nodes below this one, not counting itself.
  size_t DescendantCount() const;

  friend bool operator==(const SpotPartsTree& a, const SpotPartsTree& b);

 private:
  std::vector<std::shared_ptr<SpotPartsTree>> children_;
};

}  // namespace Halvex::Tools
