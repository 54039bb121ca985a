// The one reading of stored texts: which characters are blanks, and (below) how numbers and
// booleans read, whichever reader of the library meets them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "halvex/math/StringConvert.h"

namespace {

using Halvex::Math::StringConvert;

// ---- Trim --------------------------------------------------------------------------------

struct TrimCase {
  std::string text;
  std::string expected;
};

class TrimTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimTest, RemovesTheXmlWhiteSpaceAtBothEndsOnly) {
  EXPECT_EQ(StringConvert::Trim(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TrimTest,
    ::testing::Values(TrimCase{"", ""}, TrimCase{" \t\r\n", ""}, TrimCase{"a", "a"}, TrimCase{" a ", "a"},
                      TrimCase{"\ta b\t", "a b"},                         // inner blanks stay
                      TrimCase{"value\r", "value"},                       // a Windows line end
                      TrimCase{"\r\n  key = value \r\n", "key = value"},  //
                      TrimCase{"\fa\v", "\fa\v"},                         // form feed, vertical tab
                      TrimCase{"\xC2\xA0" "a\xC2\xA0", "\xC2\xA0" "a\xC2\xA0"},  // no-break space
                      TrimCase{"\xE3\x80\x80" "a", "\xE3\x80\x80" "a"},          // ideographic space
                      TrimCase{std::string("\0a", 2), std::string("\0a", 2)}));

TEST(TrimTest, ReadersTrimTheSameBlanks) {
  // A form feed is part of the text for every reader, so none reads a number out of it.
  EXPECT_EQ(StringConvert::ToInt32("\f5"), 0);
  EXPECT_TRUE(StringConvert::ToDoubleArray("1,\f2").empty());
  // A carriage return is a blank for every reader, also before the text.
  EXPECT_EQ(StringConvert::ToInt32("\r5\r"), 5);
  EXPECT_EQ(StringConvert::GetParameterName("\rPipe.Size(mm)\r"), "Pipe.Size");
}

}  // namespace
