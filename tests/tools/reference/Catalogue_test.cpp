// The spot-parts catalogue trees and their index.

#include <gtest/gtest.h>

#include "halvex/tools/reference/SpotPartsTree.h"
#include "halvex/tools/reference/SpotPartsTreeItems.h"
#include "support/TempDir.h"

namespace {

using namespace Halvex::Tools;
using Halvex::Testing::TempDir;

// Two catalogue files for the tests to combine. The system file holds two groups with three parts,
// five nodes in all; the pack adds one group with one part, two more nodes. Both use the group
// name Valves, which lets the tests see how equal names are treated.
class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    system = dir.Write("SpotPartsTree.xml", R"(<SpotPartsTree format="1" name="System">
      <Node name="Valves"><Node name="Gate valve" path="/parts/gate.xml"/><Node name="Ball valve" path="/parts/ball.xml"/></Node>
      <Node name="Fittings"><Node name="Elbow" path="/parts/elbow.xml"/></Node></SpotPartsTree>)");
    pack = dir.Write("pack/Extra.xml", R"(<SpotPartsTree format="1" name="Pack">
      <Node name="Valves"><Node name="Check valve" path="/pack/check.xml"/></Node></SpotPartsTree>)");
  }
  TempDir dir;
  std::string system, pack;
};

TEST_F(Catalogue, FilesAddUpInOneTree) {
  SpotPartsTree tree;
  ASSERT_TRUE(tree.Load(system));
  ASSERT_TRUE(tree.Load(pack));
  // A failed load must not disturb the seven nodes already gathered, as the counts below confirm.
  EXPECT_FALSE(tree.Load(dir.Path() + "missing.xml"));
  EXPECT_EQ(tree.Name, "System");  // the first file names the tree
  // Valves and Fittings come from the first file and a second Valves from the pack. Top-level
  // nodes with equal names are appended, not merged.
  ASSERT_EQ(tree.Count(), 3u);
  EXPECT_EQ(tree.Children()[2]->Name, "Valves");
  // Groups and parts both count but the tree's own root does not: 2 + 3 from the system file and 1
  // + 1 from the pack.
  EXPECT_EQ(tree.DescendantCount(), 7u);
  // A node with a path is a part; the group above it has none.
  EXPECT_TRUE(tree.Children()[0]->Children()[0]->IsPart());
  EXPECT_FALSE(tree.Children()[0]->IsPart());
}

TEST_F(Catalogue, AddedChildAndDeepCopies) {
  SpotPartsTree tree;
  // The name mixes non-ASCII text with square brackets, so the save and reload below also check
  // that such names come back unchanged.
  tree.Add(std::make_shared<SpotPartsTree>("単線記号[部材]"));
  // Adding null is ignored, which keeps the child list free of null entries that a walk would have
  // to test for.
  tree.Add(nullptr);
  ASSERT_EQ(tree.Count(), 1u);
  const auto clone = tree.Clone();
  // Renaming a child of the clone must not reach the original, so cloning has to copy the child
  // nodes and not just the pointers to them.
  clone->Children()[0]->Name = "changed";
  EXPECT_EQ(tree.Children()[0]->Name, "単線記号[部材]");
  const std::string path = dir.File("saved.xml");
  ASSERT_TRUE(tree.Save(path));
  SpotPartsTree reloaded;
  ASSERT_TRUE(reloaded.Load(path));
  EXPECT_EQ(reloaded, tree);
}

TEST_F(Catalogue, IndexFindsNodesByPathAndName) {
  auto tree = std::make_shared<SpotPartsTree>();
  ASSERT_TRUE(tree->Load(system));
  ASSERT_TRUE(tree->Load(pack));
  SpotPartsTreeItems items;
  items.SetItems(tree);
  EXPECT_TRUE(items.HasTree());
  EXPECT_EQ(items.Count(), 7u);
  struct Row {
    const char* path;
    const char* name;
  };
  const Row rows[] = {{"/parts/gate.xml", "Gate valve"}, {"/parts/elbow.xml", "Elbow"}, {"/pack/check.xml", "Check valve"}};
  for (const Row& row : rows) {
    const auto node = items.ItemByPath(row.path);
    ASSERT_TRUE(node) << row.path;
    EXPECT_EQ(node->Name, row.name);
  }
  EXPECT_EQ(items.ItemByPath("/parts/none.xml"), nullptr);
  // A name may match several nodes, so the lookup returns a list in tree order: the system file's
  // Valves first, then the pack's.
  const auto valves = items.ItemsByName("Valves");
  ASSERT_EQ(valves.size(), 2u);
  EXPECT_EQ(valves[0]->Children()[0]->Name, "Gate valve");
  EXPECT_EQ(valves[1]->Children()[0]->Name, "Check valve");
  // Depth first, parents before their children.
  EXPECT_EQ(items.Items()[0]->Name, "Valves");
  // The order is Valves 0, Gate valve 1, Ball valve 2, Fittings 3: a group's whole subtree comes
  // before its next sibling.
  EXPECT_EQ(items.Items()[1]->Name, "Gate valve");
  EXPECT_EQ(items.Items()[3]->Name, "Fittings");
  // The index shares the nodes of the tree.
  EXPECT_EQ(items.ItemByPath("/parts/gate.xml"), tree->Children()[0]->Children()[0]);
}

TEST_F(Catalogue, IndexOfNoTreeIsEmpty) {
  SpotPartsTreeItems items;
  auto tree = std::make_shared<SpotPartsTree>();
  ASSERT_TRUE(tree->Load(system));
  items.SetItems(tree);
  items.SetItems(nullptr);  // replaces the earlier index entirely
  EXPECT_FALSE(items.HasTree());
  EXPECT_EQ(items.Count(), 0u);
  EXPECT_EQ(items.ItemByPath("/parts/gate.xml"), nullptr);
  EXPECT_TRUE(items.ItemsByName("Valves").empty());
}

TEST_F(Catalogue, DeepCatalogueIndexesWithoutRecursion) {
  // A long chain: the index walks it with its own stack.
  auto root = std::make_shared<SpotPartsTree>();
  // Ownership of each child moves into its parent, so the loop follows the chain with raw
  // pointers. They stay valid because root keeps the whole chain alive.
  SpotPartsTree* node = root.get();
  for (int i = 0; i < 200; ++i) {
    auto child = std::make_shared<SpotPartsTree>("Level" + std::to_string(i));
    SpotPartsTree* next = child.get();
    node->Add(std::move(child));
    node = next;
  }
  node->Add(std::make_shared<SpotPartsTree>("Leaf", "/deep/leaf.xml"));
  SpotPartsTreeItems items;
  items.SetItems(root);
  // 200 levels plus the leaf; the root itself is not indexed.
  EXPECT_EQ(items.Count(), 201u);
  EXPECT_EQ(items.ItemByPath("/deep/leaf.xml")->Name, "Leaf");
}

TEST_F(Catalogue, ReadsNestingUpToTheDocumentsCap) {
  // Builds the given number of Node elements, each inside the one before, below the root element.
  // Only the Node levels are counted, not the root.
  const auto nested = [](int levels) {
    std::string text = "<SpotPartsTree format=\"1\">";
    for (int i = 0; i < levels; ++i) text += "<Node name=\"L" + std::to_string(i) + "\">";
    for (int i = 0; i < levels; ++i) text += "</Node>";
    return text + "</SpotPartsTree>";
  };
  SpotPartsTree tree;
  // The limit is inclusive: exactly MaxNestingDepth levels load, and one more is refused.
  ASSERT_TRUE(tree.LoadXml(nested(MaxNestingDepth)));
  EXPECT_EQ(tree.Children().size(), 1u);
  EXPECT_FALSE(tree.LoadXml(nested(MaxNestingDepth + 1)));
  EXPECT_EQ(tree.Children().at(0)->Name, "L0");  // the refused file changed nothing
}

}  // namespace
