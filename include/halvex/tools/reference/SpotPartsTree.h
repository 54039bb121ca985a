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
  explicit SpotPartsTree(std::string name, std::string path = {}) : Name(std::move(name)), Path(std::move(path)) {}
  SpotPartsTree(const SpotPartsTree& other);
  SpotPartsTree& operator=(const SpotPartsTree& other);
  SpotPartsTree(SpotPartsTree&&) noexcept = default;
  SpotPartsTree& operator=(SpotPartsTree&&) noexcept = default;

  std::string_view RootElementName() const override { return "SpotPartsTree"; }
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  std::string Name;
  std::string Path;  // sheet file of a part; empty for a folder

  bool IsPart() const { return !Path.empty(); }
  void Add(std::shared_ptr<SpotPartsTree> child);
  const std::vector<std::shared_ptr<SpotPartsTree>>& Children() const { return children_; }
  size_t Count() const { return children_.size(); }
  // Nodes below this one, not counting itself.
  size_t DescendantCount() const;

  friend bool operator==(const SpotPartsTree& a, const SpotPartsTree& b);

 private:
  std::vector<std::shared_ptr<SpotPartsTree>> children_;
};

}  // namespace Halvex::Tools
