/*
 * Reads, writes, copies and compares a tree of named nodes whose children are held by shared
 * pointers and which may carry a path. Reading and writing recurse through "Node" elements, with
 * the tree object itself standing for the XML root. A read appends, so several files can be merged
 * into one tree; a caller that wants the nodes of one file starts from an empty tree.
 */
#include "halvex/tools/reference/SpotPartsTree.h"

#include <algorithm>
#include <stdexcept>

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

namespace X = XmlValues;

namespace {

void ReadChildren(const pugi::xml_node& parent, SpotPartsTree& into, int depth) {
  // `depth` is the level of `parent` below the root; deeper nesting is a broken file.
  if (depth > MaxNestingDepth) throw std::invalid_argument("catalogue nested too deeply");
  for (pugi::xml_node node : parent.children("Node")) {
    auto child = std::make_shared<SpotPartsTree>(std::string(X::Required(node, "name")), X::OptionalText(node, "path"));
    // The child's own subtree is filled before it is attached, so a throw below it leaves no
    // half-read child in `into`.
    ReadChildren(node, *child, depth + 1);
    into.Add(std::move(child));
  }
}

void WriteChildren(pugi::xml_node& parent, const SpotPartsTree& from) {
  for (const auto& child : from.Children()) {
    pugi::xml_node node = parent.append_child("Node");
    X::SetText(node, "name", child->Name);
    if (!child->Path.empty()) X::SetText(node, "path", child->Path);
    WriteChildren(node, *child);
  }
}

}  // namespace

// Copying the pointers would make both trees share nodes, so a new node is built for each child,
// recursively.
SpotPartsTree::SpotPartsTree(const SpotPartsTree& other) : Document<SpotPartsTree>(other), Name(other.Name), Path(other.Path) {
  children_.reserve(other.children_.size());
  for (const auto& child : other.children_) children_.push_back(std::make_shared<SpotPartsTree>(*child));
}

SpotPartsTree& SpotPartsTree::operator=(const SpotPartsTree& other) {
  if (this != &other) {
    // Copying first keeps this tree whole if the copy throws, and lets a node be assigned from one
    // of its own descendants.
    SpotPartsTree copy(other);
    *this = std::move(copy);
  }
  return *this;
}

bool SpotPartsTree::ReadXml(const pugi::xml_node& root) {
  // Adds to what the tree holds; the first file that names the tree gives its name.
  if (Name.empty()) Name = X::OptionalText(root, "name");
  ReadChildren(root, *this, 0);
  return true;
}

void SpotPartsTree::WriteXml(pugi::xml_node& root) const {
  if (!Name.empty()) X::SetText(root, "name", Name);
  WriteChildren(root, *this);
}

void SpotPartsTree::Add(std::shared_ptr<SpotPartsTree> child) {
  if (child) children_.push_back(std::move(child));
}

// Leaves out the node itself: a root with two children, one of which has three leaves, gives 2 + 3
// = 5.
size_t SpotPartsTree::DescendantCount() const {
  size_t count = children_.size();
  for (const auto& child : children_) count += child->DescendantCount();
  return count;
}

bool operator==(const SpotPartsTree& a, const SpotPartsTree& b) {
  return a.Name == b.Name && a.Path == b.Path &&
         std::equal(a.children_.begin(), a.children_.end(), b.children_.begin(), b.children_.end(),
                    [](const auto& x, const auto& y) { return *x == *y; });
}

}  // namespace Halvex::Tools
