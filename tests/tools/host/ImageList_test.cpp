#include "halvex/tools/host/ImageList.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Halvex::Tools {
namespace {

// Each call makes a separate bitmap, and the tests tell images apart by pointer, not by size.
std::shared_ptr<Bitmap> Image(int w) { return std::make_shared<Bitmap>(w, w); }

TEST(ImageListTest, DefaultsToSixteenPixelsThirtyTwoBits) {
  ImageList list;
  EXPECT_EQ(list.ImageSize(), (Size{16, 16}));
  EXPECT_EQ(list.ColorDepth(), ColorDepth::Depth32Bit);
  EXPECT_TRUE(list.Empty());
}

TEST(ImageListTest, KeepsOrderAndSharesTheImages) {
  ImageList list({24, 24}, ColorDepth::Depth32Bit);
  auto a = Image(1), b = Image(2);
  list.Add("Open", a);
  list.Add("Save", b);
  ASSERT_EQ(list.Count(), 2u);
  EXPECT_EQ(list.Item(0), a);
  EXPECT_EQ(list.Item(1), b);
  EXPECT_EQ(list.Key(1), "Save");
  EXPECT_EQ(list.Item("Save"), b);
}

struct KeyCase {
  const char* query;
  int index;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.query << " at " << c.index; }

class ImageListKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ImageListKeyTest, LooksKeysUpWithoutRegardToCase) {
  ImageList list;
  list.Add("Main.Open", Image(1));
  list.Add("main.save", Image(2));
  list.Add("MAIN.SAVE", Image(3));  // a duplicate key: the first one wins
  const auto& c = GetParam();
  EXPECT_EQ(list.IndexOfKey(c.query), c.index);
  EXPECT_EQ(list.ContainsKey(c.query), c.index >= 0);
  // The index is cast only when it is found, since -1 as size_t would become a huge position and
  // throw.
  if (c.index < 0) EXPECT_EQ(list.Item(c.query), nullptr);
  else EXPECT_EQ(list.Item(c.query), list.Item(static_cast<size_t>(c.index)));
}

// "Main.Save" also matches the third image but must give 1, the first match. A shortened key or a
// trailing blank finds nothing, so whole keys are compared.
INSTANTIATE_TEST_SUITE_P(Keys, ImageListKeyTest,
                         ::testing::Values(KeyCase{"Main.Open", 0}, KeyCase{"MAIN.OPEN", 0}, KeyCase{"main.open", 0},
                                           KeyCase{"Main.Save", 1}, KeyCase{"Main.Ope", -1}, KeyCase{"", -1},
                                           KeyCase{"Main.Open ", -1}));

TEST(ImageListTest, NullImageIsNotAdded) {
  ImageList list;
  list.Add("none", nullptr);
  EXPECT_TRUE(list.Empty());
  EXPECT_FALSE(list.ContainsKey("none"));
}

TEST(ImageListTest, IndexPastTheEndThrows) {
  ImageList list;
  list.Add("a", Image(1));
  // With one image only position 0 is valid, so 1 is the first that throws.
  EXPECT_THROW(list.Item(1), std::out_of_range);
  EXPECT_THROW(list.Key(5), std::out_of_range);
  list.Clear();
  EXPECT_THROW(list.Item(0), std::out_of_range);
}

}  // namespace
}  // namespace Halvex::Tools
