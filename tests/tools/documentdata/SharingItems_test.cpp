// The sharing items: the parts sub-set item keeps its different-connections store out of its
// own file, and the layout and layer items keep their selected set.
#include <gtest/gtest.h>

#include "halvex/tools/documentdata/LayerCreateItems.h"
#include "halvex/tools/documentdata/LayoutCreateItems.h"
#include "halvex/tools/documentdata/PartsSubSetCreateItem.h"
#include "support/TempDir.h"
#include "tools/documentdata/DocumentSamples.h"

namespace Halvex::Tools {
namespace {

using Testing::TempDir;

// Adds a store with one known pair to the filled sample, so the tests can look for that key and
// value later.
PartsSubSetCreateItem ItemWithConnections() {
  PartsSubSetCreateItem item = Samples::Sample<PartsSubSetCreateItem>::Filled();
  item.DifferentConnections = std::make_shared<SettingsProvider>();
  item.DifferentConnections->SetString("SGP-90L|VP-90L", "Adapter-25A");
  return item;
}

TEST(PartsSubSetCreateItem, SaveNeverWritesTheDifferentConnectionsStore) {
  TempDir dir;
  const std::string path = dir.File("PartsSubSetInfos.dat");
  ASSERT_TRUE(ItemWithConnections().Save(path));
  const std::string written = Testing::ReadFile(path);
  // The full key is searched for because "SGP-90L" alone is a part of the sample and does belong
  // in the file.
  EXPECT_EQ(written.find("SGP-90L|VP-90L"), std::string::npos) << written;
  EXPECT_EQ(written.find("Adapter-25A"), std::string::npos) << written;
  // The sample has no store, so equal text shows that having one leaves no trace at all in the
  // output.
  EXPECT_EQ(written, Samples::Sample<PartsSubSetCreateItem>::Filled().ToXml());
}

TEST(PartsSubSetCreateItem, LoadLeavesTheStoreAsItWas) {
  TempDir dir;
  const std::string path = dir.File("PartsSubSetInfos.dat");
  PartsSubSetCreateItem other;
  other.SubSets = {{"Copper", "", {"CU-90L"}}};
  ASSERT_TRUE(other.Save(path));

  PartsSubSetCreateItem item = ItemWithConnections();
  // Keeps the pointer itself, so the check after Load can tell an untouched store from a new one
  // with equal content.
  const auto store = item.DifferentConnections;
  ASSERT_TRUE(item.Load(path));
  EXPECT_EQ(item.SubSets, other.SubSets);
  EXPECT_EQ(item.DifferentConnections, store);
  EXPECT_EQ(item.DifferentConnections->String("SGP-90L|VP-90L"), "Adapter-25A");

  PartsSubSetCreateItem without;
  ASSERT_TRUE(without.Load(path));
  // Loading does not create a store either; it stays null if it was null before.
  EXPECT_FALSE(without.DifferentConnections);
}

TEST(PartsSubSetCreateItem, CloneAndCopyGiveTheirOwnStore) {
  const PartsSubSetCreateItem item = ItemWithConnections();
  std::shared_ptr<PartsSubSetCreateItem> clone = item.Clone();
  PartsSubSetCreateItem copy;
  copy.Copy(item);
  PartsSubSetCreateItem constructed(item);
  // Runs the same checks on all three ways to duplicate an item. The stores must be different
  // objects with equal content, and changing one copy's store must leave the original's value
  // alone.
  for (PartsSubSetCreateItem* target : {clone.get(), &copy, &constructed}) {
    ASSERT_TRUE(target->DifferentConnections);
    EXPECT_NE(target->DifferentConnections, item.DifferentConnections);
    EXPECT_TRUE(*target == item);
    target->DifferentConnections->SetString("SGP-90L|VP-90L", "changed");
  }
  EXPECT_EQ(item.DifferentConnections->String("SGP-90L|VP-90L"), "Adapter-25A");
}

TEST(PartsSubSetCreateItem, EqualityLooksAtTheStore) {
  PartsSubSetCreateItem a = ItemWithConnections();
  PartsSubSetCreateItem b = ItemWithConnections();
  EXPECT_TRUE(a == b);
  b.DifferentConnections->SetString("other", "x");
  EXPECT_FALSE(a == b);
  // Covers a store on one side only, which has to compare as unequal without reading through the
  // null pointer. Two items without stores are equal again.
  b.DifferentConnections.reset();
  EXPECT_FALSE(a == b);
  a.DifferentConnections.reset();
  EXPECT_TRUE(a == b);
}

template <class Items>
class SelectedIndexTest : public ::testing::Test {};
using ItemTypes = ::testing::Types<LayoutCreateItems, LayerCreateItems>;
TYPED_TEST_SUITE(SelectedIndexTest, ItemTypes);

TYPED_TEST(SelectedIndexTest, SelectedSetFollowsTheIndex) {
  TypeParam items = Samples::Sample<TypeParam>::Filled();
  // The layout sample has two sets and the layer sample one; resizing gives both types exactly
  // two, so the same index cases fit both.
  items.Sets.resize(2);
  items.Sets[1].Name = "Second";
  struct Case {
    int index;
    const char* expected;  // null: no set
  };
  // Index 2 is the first one past the end and -1 the one before the start; both must give null,
  // not a neighbouring set. Whether expected is null decides which branch runs.
  for (const Case& c : {Case{0, ""}, Case{1, "Second"}, Case{2, nullptr}, Case{-1, nullptr}}) {
    items.SelectedIndex = c.index;
    if (c.expected == nullptr) {
      EXPECT_EQ(items.SelectedSet(), nullptr) << c.index;
    } else {
      ASSERT_NE(items.SelectedSet(), nullptr) << c.index;
      // Compares addresses, so SelectedSet must return a pointer into Sets and not to a copy. Such
      // a pointer is no longer valid once the vector reallocates.
      EXPECT_EQ(items.SelectedSet(), &items.Sets[static_cast<size_t>(c.index)]);
    }
  }
}

TYPED_TEST(SelectedIndexTest, IndexIsStoredWithTheFile) {
  TempDir dir;
  TypeParam items = Samples::Sample<TypeParam>::Filled();
  // Beyond the sets of either sample, so the test also shows that saving and loading neither clamp
  // nor refuse the index.
  items.SelectedIndex = 5;
  ASSERT_TRUE(items.Save(dir.File("items.dat")));
  TypeParam loaded;
  ASSERT_TRUE(loaded.Load(dir.File("items.dat")));
  EXPECT_EQ(loaded.SelectedIndex, 5);
}

}  // namespace
}  // namespace Halvex::Tools
