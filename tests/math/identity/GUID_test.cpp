/*
 * Checks the text form of new identifiers, their use as file names, and the quality of the
 * randomness behind them. The tests treat NewID as a black box and draw many samples, since one
 * good identifier proves little.
 */
#include "halvex/math/GUID.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "halvex/math/StringConvert.h"

namespace {

using Halvex::Math::GUID;

// Upper-case digits are refused, so this also fixes the letter case.
bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

TEST(GUIDTest, HasTheCanonicalVersion4Form) {
  for (int i = 0; i < 200; ++i) {
    const std::string id = GUID::NewID();
    ASSERT_EQ(id.size(), 36u) << id;
    for (std::size_t p = 0; p < id.size(); ++p) {
      if (p == 8 || p == 13 || p == 18 || p == 23) {
        ASSERT_EQ(id[p], '-') << id;
      } else {
        ASSERT_TRUE(IsLowerHex(id[p])) << id;
      }
    }
    EXPECT_EQ(id[14], '4') << id;
    // This digit's top two bits are fixed at 10, which leaves 1000 to 1011, that is 8, 9, a or b.
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
  }
}

TEST(GUIDTest, IsAValidFileName) {
  EXPECT_TRUE(Halvex::Math::StringConvert::IsValidPathName(GUID::NewID(), false));
}

TEST(GUIDTest, EveryCallGivesANewIdentifier) {
  std::set<std::string> seen;
  // The set drops duplicates, so one repeat would leave its size at 9999.
  for (int i = 0; i < 10000; ++i) seen.insert(GUID::NewID());
  EXPECT_EQ(seen.size(), 10000u);
}

TEST(GUIDTest, RandomBitsAreNotStuck) {
  // Every one of the 122 random bits must take both values across many identifiers; a
  // source that leaves bytes zero or fixed fails this.
  std::string orAll(36, '0');
  // Starting from all ones for AND, and all zeros for OR, lets the first sample through unchanged.
  std::string andAll(36, 'f');
  const auto digit = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
  const auto hex = [](int v) { return "0123456789abcdef"[v]; };
  for (int i = 0; i < 500; ++i) {
    const std::string id = GUID::NewID();
    for (std::size_t p = 0; p < id.size(); ++p) {
      if (id[p] == '-') continue;
      orAll[p] = hex(digit(orAll[p]) | digit(id[p]));
      andAll[p] = hex(digit(andAll[p]) & digit(id[p]));
    }
  }
  for (std::size_t p = 0; p < 36; ++p) {
    if (p == 8 || p == 13 || p == 18 || p == 23 || p == 14) continue;
    if (p == 19) {
      // With the bits 10xx, OR over many samples reaches 1011 (b) and AND falls to 1000 (8).
      EXPECT_EQ(orAll[p], 'b');
      EXPECT_EQ(andAll[p], '8');
      continue;
    }
    EXPECT_EQ(orAll[p], 'f') << "position " << p;
    EXPECT_EQ(andAll[p], '0') << "position " << p;
  }
}

}  // namespace
