/*
 * Checks named lists of name and value pairs read from XML, and the names of a small language
 * enumeration. Each list test starts from the same two lists, with the name Top repeated on
 * purpose, and looks entries up by position, name or value. Values are the link between
 * translations: a name is turned into its value in one list and that value into a name in another.
 * A failed look-up gives an empty result that can be passed straight on.
 */
#include <gtest/gtest.h>

#include "halvex/tools/reference/SpotPartsTreeLanguage.h"
#include "halvex/tools/reference/ValueLists.h"

namespace {

using namespace Halvex::Tools;

class ValueListLookups : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(lists.LoadXml(R"(<ValueLists format="1">
      <ValueList key="View">
        <Item name="Top" value="0,90"/><Item name="Front" value="270,0"/>
        <Item name="Top" value="duplicate"/><Item name="Back" value="90,0"/>
      </ValueList>
      <ValueList key="Material"><Item name="Steel" value="SGP"/></ValueList>
    </ValueLists>)"));
    // This pointer refers to the list inside the fixture's lists, so it shows whether a change to
    // a clone reaches the original.
    view = lists.Item("View");
    ASSERT_TRUE(view);
  }
  ValueLists lists;
  std::shared_ptr<ValueList> view;
};

TEST_F(ValueListLookups, ListsByKeyInFileOrder) {
  EXPECT_EQ(lists.Keys(), (std::vector<std::string>{"View", "Material"}));
  EXPECT_EQ(lists.Item("view"), nullptr);  // keys compare exactly
  EXPECT_EQ(lists.Item("Missing"), nullptr);
  // The repeated Top is kept as an entry of its own, which puts Back at index 3.
  EXPECT_EQ(view->Count(), 4u);
  EXPECT_EQ((*view)[1].Name, "Front");
  EXPECT_EQ(view->Item(3).Value, "90,0");
  // Positions are checked: with four entries, 4 is the first one out of range.
  EXPECT_THROW(view->Item(4), std::out_of_range);
}

TEST_F(ValueListLookups, NameAndValueLookUps) {
  struct Row {
    std::string name;
    std::optional<std::string> value;
    int32_t index;
  };
  const Row rows[] = {
      {"Top", "0,90", 0},  // the first entry of a repeated name wins
      {"Front", "270,0", 1},
      {"Back", "90,0", 3},
      {"Left", std::nullopt, -1},
      {"", std::nullopt, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(view->ValueOfName(row.name), row.value);
    // A missing name gives -1 here, where the value look-up gives an empty optional. The empty
    // name is treated as missing.
    EXPECT_EQ(view->IndexOfName(row.name), row.index);
    if (row.value) {
      EXPECT_EQ(view->NameOfValue(row.value), row.name == "Top" ? "Top" : row.name);
    }
  }
  // The second Top cannot be reached by name, but a search by value still finds it.
  EXPECT_EQ(view->NameOfValue(std::string("duplicate")), "Top");
  EXPECT_EQ(view->NameOfValue(std::string("45,45")), std::nullopt);
  // An empty value gives an empty name, which lets the two look-ups be chained without a check
  // between them.
  EXPECT_EQ(view->NameOfValue(std::nullopt), std::nullopt);
}

TEST_F(ValueListLookups, ConvertsBetweenLanguagesThroughTheValue) {
  ValueLists japanese;
  ASSERT_TRUE(japanese.LoadXml(R"(<ValueLists format="1"><ValueList key="View">
      <Item name="上面" value="0,90"/><Item name="正面" value="270,0"/></ValueList></ValueLists>)"));
  const auto target = japanese.Item("View");
  // Front gives "270,0" in the first list, and that value gives the Japanese name in the second.
  // The order of the entries plays no part.
  EXPECT_EQ(target->NameOfValue(view->ValueOfName("Front")), "正面");
  EXPECT_EQ(target->NameOfValue(view->ValueOfName("Nowhere")), std::nullopt);
}

TEST_F(ValueListLookups, CloneIsDeep) {
  const auto clone = lists.Clone();
  // The added entry brings the clone to five while the original stays at four, so the lists
  // themselves are copied and not just the pointers to them.
  clone->Item("View")->Add("Bottom", "0,-90");
  EXPECT_EQ(view->Count(), 4u);
  EXPECT_EQ(clone->Item("View")->Count(), 5u);
  EXPECT_FALSE(*clone == lists);
}

TEST(SpotPartsTreeLanguageNames, NamesAreTheEnumeratorsOwn) {
  struct Row {
    SpotPartsTreeLanguage language;
    int32_t value;
    const char* name;
  };
  const Row rows[] = {{SpotPartsTreeLanguage::Japanese, 0, "Japanese"},
                      {SpotPartsTreeLanguage::Chinese, 1, "Chinese"},
                      {SpotPartsTreeLanguage::English, 2, "English"}};
  for (const Row& row : rows) {
    // The numbers are pinned along with the names, so reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int32_t>(row.language), row.value);
    EXPECT_EQ(SpotPartsTreeLanguageName(row.language), row.name);
    EXPECT_EQ(ParseSpotPartsTreeLanguage(row.name), row.language);
  }
  // A number outside the enumeration has an empty name, and parsing is case-sensitive.
  EXPECT_EQ(SpotPartsTreeLanguageName(static_cast<SpotPartsTreeLanguage>(5)), "");
  EXPECT_EQ(ParseSpotPartsTreeLanguage("english"), std::nullopt);
}

}  // namespace
