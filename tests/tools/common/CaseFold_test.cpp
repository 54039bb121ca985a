#include "halvex/tools/common/CaseFold.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Halvex::Tools::CaseFold;
using Halvex::Tools::EqualsIgnoreCase;
using Halvex::Tools::EqualsOrdinalIgnoreCase;

struct FoldCase {
  std::string a;
  std::string b;
  bool equal;
};
void PrintTo(const FoldCase& c, std::ostream* os) { *os << c.a << " ~ " << c.b; }

class EqualsIgnoreCaseTest : public ::testing::TestWithParam<FoldCase> {};

// Each pair is compared in both orders, since the relation must be symmetric. The last check ties
// the two functions together: folded strings can serve as lookup keys only if they match exactly
// when EqualsIgnoreCase does.
TEST_P(EqualsIgnoreCaseTest, ComparesByFullCaseFolding) {
  EXPECT_EQ(EqualsIgnoreCase(GetParam().a, GetParam().b), GetParam().equal) << GetParam().a << " vs " << GetParam().b;
  EXPECT_EQ(EqualsIgnoreCase(GetParam().b, GetParam().a), GetParam().equal) << GetParam().b << " vs " << GetParam().a;
  EXPECT_EQ(CaseFold(GetParam().a) == CaseFold(GetParam().b), GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, EqualsIgnoreCaseTest,
    ::testing::Values(FoldCase{"Settings.xml", "SETTINGS.XML", true}, FoldCase{"abc", "abd", false},
                      FoldCase{"abc", "abcd", false}, FoldCase{"", "", true},
                      FoldCase{"\u00C4rger", "\u00E4RGER", true},        // Ä / ä
                      FoldCase{"STRASSE", "stra\u00DFe", true},          // full folding of ß
                      FoldCase{"\u0391\u0392\u0393", "\u03B1\u03B2\u03B3", true},  // Greek
                      FoldCase{"\u03A3", "\u03C2", true},                // final sigma
                      FoldCase{"\u0416\u0443\u043A", "\u0436\u0423\u041A", true},  // Cyrillic
                      FoldCase{"\uFF21", "\uFF41", true},                // fullwidth A / a
                      // Composed and decomposed forms of é are the same name.
                      FoldCase{"Caf\u00E9", "CAFE\u0301", true},
                      FoldCase{"\u914D\u7BA1", "\u914D\u7BA1", true}, FoldCase{"\u914D\u7BA1", "\u914D", false},
                      FoldCase{"a", "\u00E4", false}));

TEST(CaseFoldTest, FoldsToLowercaseForms) {
  EXPECT_EQ(CaseFold("ReadMe.TXT"), "readme.txt");
  EXPECT_EQ(CaseFold("Stra\u00DFe"), "strasse");
  // The expected text is the single composed character, not "a" followed by a combining mark.
  EXPECT_EQ(CaseFold("\u00C4"), "\u00E4");
}

TEST(CaseFoldTest, InvalidUtf8LowersAsciiAndKeepsTheRest) {
  // The literal is split because a hex escape takes in every hex digit after it, so "\xFFc" would
  // be read as one escape. 0xFF never occurs in UTF-8, and the final 0xC3 is a lead byte without
  // its continuation.
  const std::string bad = std::string("AB\xFF") + "c\xC3";
  EXPECT_EQ(CaseFold(bad), std::string("ab\xFF") + "c\xC3");
  EXPECT_TRUE(EqualsIgnoreCase(bad, std::string("ab\xFF") + "C\xC3"));
}

// The ordinal comparison of names: one character to its own uppercase, no expansions (ß stays
// one character), no normal forms, invalid bytes compared as bytes.
TEST(EqualsOrdinalIgnoreCaseTest, MapsEachCharacterToItsOwnUppercase) {
  const FoldCase cases[] = {
      {"Settings.xml", "SETTINGS.XML", true},      {"abc", "abcd", false},
      {"", "", true},                              {"\u00C4rger", "\u00E4RGER", true},
      {"stra\u00DFe", "STRA\u00DFE", true},        {"strasse", "stra\u00DFe", false},
      {"\u0391\u0392\u0393", "\u03B1\u03B2\u03B3", true}, {"\u0416", "\u0436", true},
      {"\uFF21", "\uFF41", true},                  {"Caf\u00E9", "CAFE\u0301", false},
      {"a", "\u00E4", false},                      {std::string("A\xFF"), std::string("a\xFF"), true},
      {std::string("\xC3"), "\u00C3", false},
  };
  for (const FoldCase& c : cases) {
    EXPECT_EQ(EqualsOrdinalIgnoreCase(c.a, c.b), c.equal) << c.a << " vs " << c.b;
    EXPECT_EQ(EqualsOrdinalIgnoreCase(c.b, c.a), c.equal) << c.b << " vs " << c.a;
  }
}

}  // namespace
