// The one reading of stored texts: which characters are blanks, and (below) how numbers and
// booleans read, whichever reader of the library meets them.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/math/StringConvert.h"

namespace {

using Halvex::Math::StringConvert;

// ---- Trim --------------------------------------------------------------------------------

struct TrimCase {
  std::string text;
  std::string expected;
};
void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.text; }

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

// ---- numbers and booleans ----------------------------------------------------------------

// How one text reads as each type; nullopt: unreadable. NaN is compared by kind.
struct ValueCase {
  std::string text;
  std::optional<int32_t> asInt32;
  std::optional<uint32_t> asUInt32;
  std::optional<int64_t> asInt64;
  std::optional<double> asDouble;
  std::optional<bool> asBoolean;
};
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.text; }

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr std::nullopt_t none = std::nullopt;

const ValueCase valueCases[] = {
    // What the library writes.
    {"0", 0, 0u, 0, 0.0, false},
    {"1", 1, 1u, 1, 1.0, true},
    {"-12", -12, none, -12, -12.0, none},
    {"True", none, none, none, none, true},
    {"False", none, none, none, none, false},
    {"true", none, none, none, none, true},
    {"false", none, none, none, none, false},
    {"0.1", none, none, none, 0.1, none},
    {"1e+300", none, none, none, 1e300, none},
    {"5e-324", none, none, none, 5e-324, none},
    {"-0", 0, none, 0, -0.0, none},
    {"inf", none, none, none, inf, none},
    {"-inf", none, none, none, -inf, none},
    {"nan", none, none, none, nan, none},
    {"-nan", none, none, none, -nan, none},
    // Other spellings of non-finite numbers and booleans.
    {"NaN", none, none, none, nan, none},
    {"Infinity", none, none, none, inf, none},
    {"INF", none, none, none, inf, none},
    {"TRUE", none, none, none, none, true},
    {"fAlSe", none, none, none, none, false},
    // Blanks around, and only those.
    {" true ", none, none, none, none, true},
    {"\t1\r\n", 1, 1u, 1, 1.0, true},
    {" 42 ", 42, 42u, 42, 42.0, none},
    {"\f42", none, none, none, none, none},
    {"4 2", none, none, none, none, none},
    {"", none, none, none, none, none},
    {"   ", none, none, none, none, none},
    // Signs.
    {"+5", 5, 5u, 5, 5.0, none},
    {"+1", 1, 1u, 1, 1.0, none},
    {"+inf", none, none, none, inf, none},
    {"+.5", none, none, none, 0.5, none},
    {"+", none, none, none, none, none},
    {"++5", none, none, none, none, none},
    {"+-5", none, none, none, none, none},
    {"-+5", none, none, none, none, none},
    {"+ 5", none, none, none, none, none},
    {"+true", none, none, none, none, none},
    {"-1", -1, none, -1, -1.0, none},
    // Decimal forms only.
    {"0x10", none, none, none, none, none},
    {"0X1p3", none, none, none, none, none},
    {"1e3", none, none, none, 1000.0, none},
    {"1E3", none, none, none, 1000.0, none},
    {".5", none, none, none, 0.5, none},
    {"5.", none, none, none, 5.0, none},
    {"007", 7, 7u, 7, 7.0, none},
    {"1,5", none, none, none, none, none},
    {"1_000", none, none, none, none, none},
    {"\xEF\xBC\x91", none, none, none, none, none},  // a fullwidth digit one
    // Trailing garbage.
    {"12abc", none, none, none, none, none},
    {"1.5.2", none, none, none, none, none},
    {"1e", none, none, none, none, none},
    {"Truex", none, none, none, none, none},
    {"nan(1)x", none, none, none, none, none},
    {std::string("1\0", 2), none, none, none, none, none},
    // Booleans are nothing else.
    {"yes", none, none, none, none, none},
    {"on", none, none, none, none, none},
    {"2", 2, 2u, 2, 2.0, none},
    {"01", 1, 1u, 1, 1.0, none},
    {"1.0", none, none, none, 1.0, none},
    // Range.
    {"2147483647", 2147483647, 2147483647u, 2147483647, 2147483647.0, none},
    {"2147483648", none, 2147483648u, 2147483648, 2147483648.0, none},
    {"-2147483649", none, none, -2147483649, -2147483649.0, none},
    {"4294967296", none, none, 4294967296, 4294967296.0, none},
    {"9223372036854775808", none, none, none, 9223372036854775808.0, none},
    {"1e400", none, none, none, none, none},
    {"-1e400", none, none, none, none, none},
    {"1e-400", none, none, none, none, none},
};

bool SameDouble(std::optional<double> a, std::optional<double> b) {
  if (!a || !b) return a.has_value() == b.has_value();
  if (std::isnan(*a) || std::isnan(*b)) return std::isnan(*a) && std::isnan(*b) && std::signbit(*a) == std::signbit(*b);
  return std::bit_cast<uint64_t>(*a) == std::bit_cast<uint64_t>(*b);
}

class ValueRuleTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueRuleTest, ReadsEachTypeByTheOneRule) {
  const ValueCase& c = GetParam();
  EXPECT_EQ(StringConvert::ParseInt32(c.text), c.asInt32);
  EXPECT_EQ(StringConvert::ParseUInt32(c.text), c.asUInt32);
  EXPECT_EQ(StringConvert::ParseInt64(c.text), c.asInt64);
  EXPECT_TRUE(SameDouble(StringConvert::ParseDouble(c.text), c.asDouble));
  EXPECT_EQ(StringConvert::ParseBoolean(c.text), c.asBoolean);
  // The conversions of the list and integer texts follow it too.
  EXPECT_EQ(StringConvert::ToInt32(c.text), c.asInt32.value_or(0));
  const std::vector<double> list = StringConvert::ToDoubleArray(c.text);
  if (c.asDouble) {
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(SameDouble(list[0], c.asDouble));
  } else if (!StringConvert::Trim(c.text).empty() && c.text.find(',') == std::string::npos) {
    EXPECT_TRUE(list.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, ValueRuleTest, ::testing::ValuesIn(valueCases));

TEST(ValueRuleTest, SinglesReadTheirOwnShortestText) {
  // Read as double and narrowed, "16777217" would still give 16777216; as float text "0.1"
  // must give the float nearest to 0.1, and 1e39 is outside the float range.
  EXPECT_EQ(StringConvert::ParseSingle("0.1"), 0.1f);
  EXPECT_EQ(StringConvert::ParseSingle("3.4028235e+38"), std::numeric_limits<float>::max());
  EXPECT_EQ(StringConvert::ParseSingle("1e39"), std::nullopt);
  EXPECT_EQ(StringConvert::ParseSingle(" +1.5 "), 1.5f);
  EXPECT_EQ(StringConvert::ParseUInt64("18446744073709551615"), std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(StringConvert::ParseUInt64("18446744073709551616"), std::nullopt);
  EXPECT_EQ(StringConvert::ParseUInt64("-1"), std::nullopt);
}

// A locale whose numbers use a decimal comma and group digits.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(ValueRuleTest, TheProcessLocaleChangesNothing) {
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  EXPECT_EQ(StringConvert::ParseDouble("1.5"), 1.5);
  EXPECT_EQ(StringConvert::ParseDouble("1,5"), std::nullopt);
  EXPECT_EQ(StringConvert::ParseInt32("1.000"), std::nullopt);
  EXPECT_EQ(StringConvert::Join(std::vector<double>{1.5, 1000.0}, ';'), "1.5;1000");
  std::locale::global(previous);
}

}  // namespace
