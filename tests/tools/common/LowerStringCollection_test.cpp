/*
 * Checks a set of names that matches without regard to case but hands back the spelling it was
 * given. Lookup, adding and removing must all use the same folding, or a name could be found yet
 * not removed.
 */
#include "halvex/tools/common/LowerStringCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Halvex::Tools::LowerStringCollection;

// "STRASSE" finds the entry with ß because folding expands it to "ss". Accents still count, so
// "Anderungen" is not found, and neither a shorter nor a longer name matches.
TEST(LowerStringCollectionTest, ContainsIgnoresCaseInEveryScript) {
  LowerStringCollection names{"Temp", "\u00C4nderungen", "Stra\u00DFe"};
  const struct {
    const char* name;
    bool expected;
  } cases[] = {{"temp", true},          {"TEMP", true},   {"\u00E4NDERUNGEN", true}, {"STRASSE", true},
               {"Tem", false},          {"Temps", false}, {"", false},               {"Anderungen", false}};
  for (const auto& c : cases) EXPECT_EQ(names.Contains(c.name), c.expected) << c.name;
}

TEST(LowerStringCollectionTest, AddKeepsTheFirstSpellingOnce) {
  LowerStringCollection names;
  EXPECT_TRUE(names.Add("Backup"));
  EXPECT_FALSE(names.Add("BACKUP"));
  EXPECT_TRUE(names.Add("logs"));
  EXPECT_EQ(names.Count(), 2u);
  // The refused "BACKUP" neither adds an entry nor changes the stored "Backup".
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), (std::vector<std::string>{"Backup", "logs"}));
}

TEST(LowerStringCollectionTest, RemoveTakesOutTheMatchingNameOnly) {
  LowerStringCollection names{"a", "B", "c"};
  EXPECT_TRUE(names.Remove("b"));
  // The second removal returns false because the first already took out "B".
  EXPECT_FALSE(names.Remove("b"));
  EXPECT_FALSE(names.Contains("B"));
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), (std::vector<std::string>{"a", "c"}));
  // A removed name can come back with a new spelling.
  EXPECT_TRUE(names.Add("b"));
  EXPECT_TRUE(names.Contains("B"));
  names.Clear();
  EXPECT_EQ(names.Count(), 0u);
  EXPECT_FALSE(names.Contains("a"));
}

}  // namespace
