/*
 * Pins the text rules of StringConvert with tables of cases: parameter keys, path lengths, file
 * names, lists of doubles and 32-bit integers. For each table a case struct holds the input and
 * the expected answer, a TEST_P body makes the calls, and INSTANTIATE_TEST_SUITE_P feeds the rows
 * in. Plain TESTs cover what a table comparison cannot express, such as NaN and bit-for-bit round
 * trips. The cases share no state, so they may run in any order.
 */
#include "halvex/math/StringConvert.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Halvex::Math::StringConvert;

// ---- GetParameterName ------------------------------------------------------------------

struct ParameterNameCase {
  std::string key;
  std::string expected;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the key in failure
// messages instead of a dump of the struct's bytes.
void PrintTo(const ParameterNameCase& c, std::ostream* os) { *os << c.key; }

class GetParameterNameTest : public ::testing::TestWithParam<ParameterNameCase> {};

TEST_P(GetParameterNameTest, RemovesEveryGroupAndTrims) {
  EXPECT_EQ(StringConvert::GetParameterName(GetParam().key), GetParam().expected);
}

// Each "(" is paired with the first ")" after it and the text between them goes, brackets
// included. In "A(b(c))D" the "(" at index 1 pairs with the ")" at index 5, which leaves "A)D";
// nesting is not tracked. Trimming comes after the removal: "Length (mm)" first becomes "Length "
// and then "Length".
INSTANTIATE_TEST_SUITE_P(
    Keys, GetParameterNameTest,
    ::testing::Values(ParameterNameCase{"Pipe.Size", "Pipe.Size"},
                      ParameterNameCase{"Pipe.Size(mm)", "Pipe.Size"},
                      ParameterNameCase{"Pipe.Size(mm)(A)", "Pipe.Size"},
                      ParameterNameCase{"Length (mm)", "Length"},
                      ParameterNameCase{"(x)Height", "Height"},
                      ParameterNameCase{"Flow(a)Rate(b)", "FlowRate"},
                      ParameterNameCase{"  Name  ", "Name"},
                      ParameterNameCase{"Width()", "Width"},
                      // Not a group: no ")" after the "(".
                      ParameterNameCase{"Depth(mm", "Depth(mm"},
                      ParameterNameCase{"A(b)C(d", "AC(d"},
                      // A ")" before any "(" is plain text.
                      ParameterNameCase{"A)B(c)", "A)B"},
                      // Groups end at the first ")" as the callers find them.
                      ParameterNameCase{"A(b(c))D", "A)D"},
                      ParameterNameCase{"", ""},
                      ParameterNameCase{"(only)", ""},
                      ParameterNameCase{"配管(径)", "配管"}));

// ---- IsValidPathLength -----------------------------------------------------------------

struct PathLengthCase {
  // Also becomes the test's name, so two labels must still differ once their punctuation and
  // blanks are replaced by underscores.
  std::string label;
  std::string path;
  bool expected;
};
void PrintTo(const PathLengthCase& c, std::ostream* os) { *os << c.label; }

// A count of 0 gives an empty string. The count is unsigned, so a caller that subtracts must not
// go below zero.
std::string Repeat(const std::string& piece, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

class IsValidPathLengthTest : public ::testing::TestWithParam<PathLengthCase> {};

TEST_P(IsValidPathLengthTest, AppliesTheLengthRule) {
  EXPECT_EQ(StringConvert::IsValidPathLength(GetParam().path), GetParam().expected) << GetParam().label;
}

// Both limits are exclusive. Without a fullwidth character 259 passes and 260 fails. One fullwidth
// character raises the limit for the whole path: a kana and 294 narrow letters count 2 + 294 = 296
// and pass, one more letter makes 297 and fails. 148 kanji count 296, 149 count 298.
INSTANTIATE_TEST_SUITE_P(
    Paths, IsValidPathLengthTest,
    ::testing::Values(
        PathLengthCase{"empty", "", true},
        PathLengthCase{"259 narrow", "/" + Repeat("a", 258), true},
        PathLengthCase{"260 narrow", "/" + Repeat("a", 259), false},
        // Accented letters are narrow: counted per character, not per UTF-8 byte.
        PathLengthCase{"259 two-byte narrow", Repeat("\u00E9", 259), true},
        PathLengthCase{"260 two-byte narrow", Repeat("\u00E9", 260), false},
        // With a fullwidth character the limit is 297, each fullwidth counting two.
        PathLengthCase{"148 kanji", Repeat("\u6F22", 148), true},
        PathLengthCase{"149 kanji", Repeat("\u6F22", 149), false},
        PathLengthCase{"1 kana + 294 narrow", "\u30A2" + Repeat("a", 294), true},
        PathLengthCase{"1 kana + 295 narrow", "\u30A2" + Repeat("a", 295), false},
        PathLengthCase{"fullwidth latin", Repeat("\uFF21", 148), true},
        PathLengthCase{"fullwidth latin over", Repeat("\uFF21", 149), false},
        PathLengthCase{"hangul", Repeat("\uAC00", 149), false},
        // Halfwidth katakana is narrow.
        PathLengthCase{"halfwidth kana", Repeat("\uFF71", 260), false},
        PathLengthCase{"invalid bytes count one each", Repeat("\xFF", 259), true},
        PathLengthCase{"invalid bytes over", Repeat("\xFF", 260), false}),
    [](const auto& info) {
      // GoogleTest allows only ASCII letters, digits and underscores in a test name, so "1 kana +
      // 294 narrow" becomes "1_kana___294_narrow". The cast is needed because std::isalnum is
      // undefined for negative char values.
      std::string name;
      for (char c : info.param.label) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// How many characters one piece of text counts for, and whether it counts as fullwidth:
// found at the two limits, 260 characters and (with a fullwidth character) 297 counted.
struct CountCase {
  std::string label;
  std::string piece;
  std::size_t counted;  // code points, a fullwidth one counting two and an invalid byte one
  // Selects which of the two limits the test pads up to, so a wrong flag fails the case even when
  // the count is right.
  bool fullwidth;       // whether the piece holds a fullwidth character
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.label; }

class PathLengthCountTest : public ::testing::TestWithParam<CountCase> {};

// The two calls differ by one narrow letter and so fix the count exactly. For "e acute" (counted
// 1, limit 260) 258 letters make 259 and pass, 259 letters make 260 and fail. If the piece counted
// one more, the first call would be refused; if one less, the second would be accepted.
TEST_P(PathLengthCountTest, CountsEachPieceAsDocumented) {
  const CountCase& c = GetParam();
  // The limit is the first refused total, hence the extra "- 1" in the accepted call. A piece must
  // count less than the limit, or the unsigned subtraction below wraps around.
  const std::size_t limit = c.fullwidth ? 297 : 260;
  EXPECT_TRUE(StringConvert::IsValidPathLength(c.piece + Repeat("a", limit - 1 - c.counted)));
  EXPECT_FALSE(StringConvert::IsValidPathLength(c.piece + Repeat("a", limit - c.counted)));
}

// The literal "\xE3" "a" is split because a hex escape takes every hex digit that follows, and "a"
// is one. The combining mark case shows that counting goes by code point and not by visible
// character: the kana counts 2 and its mark 1, together 3.
INSTANTIATE_TEST_SUITE_P(
    Pieces, PathLengthCountTest,
    ::testing::Values(
        CountCase{"ideograph", "\u6F22", 2, true}, CountCase{"ideographic space", "\u3000", 2, true},
        CountCase{"kana supplement", "\U0001B001", 2, true},   // wide
        CountCase{"watch", "\u231A", 2, true},                // wide emoji
        CountCase{"mahjong tile", "\U0001F004", 2, true},     // wide emoji
        CountCase{"unassigned in plane 2", "\xF0\xAA\x9B\xA0", 2, true},  // U+2A6E0: wide by default
        CountCase{"thermometer", "\U0001F321", 1, false},     // emoji with text presentation
        CountCase{"circled ten on black", "\u3248", 1, false},  // ambiguous width: narrow
        CountCase{"combining voiced mark", "\u304B\u3099", 3, true},  // the kana two, the mark one
        CountCase{"halfwidth kana", "\uFF71", 1, false}, CountCase{"e acute", "\u00E9", 1, false},
        CountCase{"byte order mark", "\uFEFF", 1, false},
        // Invalid UTF-8: each byte of a bad sequence counts one.
        CountCase{"overlong two-byte NUL", "\xC0\x80", 2, false},
        CountCase{"overlong three-byte", "\xE0\x80\xAF", 3, false},
        CountCase{"overlong four-byte", "\xF0\x80\x80\xAF", 4, false},
        CountCase{"surrogate", "\xED\xA0\x80", 3, false},
        CountCase{"above U+10FFFF", "\xF4\x90\x80\x80", 4, false},
        CountCase{"lone continuation", "\x80", 1, false},
        CountCase{"truncated kana", "\xE3\x81", 2, false},
        CountCase{"lead byte then ASCII", "\xE3" "a", 2, false},
        CountCase{"five-byte form", "\xF8\x88\x80\x80\x80", 5, false}),
    [](const auto& info) {
      std::string name;
      for (char c : info.param.label) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// Unlike the length rule, which counts bad bytes and goes on, the name rule refuses the whole
// name.
TEST(IsValidPathNameTest, InvalidUtf8IsRefusedWhereverItStands) {
  for (const char* bad : {"\xC0\x80", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "\xE3\x81"}) {
    // Here a truncated sequence such as E3 81 runs into the end of the text; in the next check it
    // runs into the letter "n" instead. Both ways of breaking off must be noticed.
    EXPECT_FALSE(StringConvert::IsValidPathName(std::string("name") + bad, false)) << bad;
    EXPECT_FALSE(StringConvert::IsValidPathName(std::string(bad) + "name", false)) << bad;
  }
  // The counterpart: well-formed three-byte and four-byte characters and a combining mark are
  // accepted, so the refusals above are not a ban on non-ASCII text.
  EXPECT_TRUE(StringConvert::IsValidPathName("\u304B\u3099\U0001F600.txt", false));
}

// ---- IsValidPathName -------------------------------------------------------------------

struct PathNameCase {
  std::string name;
  // When true, name is a whole path and just the part after the last "/" is judged.
  bool isPath;
  bool expected;
};
// The suffix tells apart rows with the same name, such as "Book1.xlsx", which is tested both as a
// name and as a path.
void PrintTo(const PathNameCase& c, std::ostream* os) { *os << c.name << (c.isPath ? " as a path" : ""); }

class IsValidPathNameTest : public ::testing::TestWithParam<PathNameCase> {};

TEST_P(IsValidPathNameTest, AcceptsOnlyPortableNames) {
  // The quotes make a trailing blank visible in the message, as in 'name '.
  EXPECT_EQ(StringConvert::IsValidPathName(GetParam().name, GetParam().isPath), GetParam().expected)
      << "'" << GetParam().name << "' isPath=" << GetParam().isPath;
}

// Reserved device names match in any letter case and on the part before the first dot, blanks
// before that dot ignored: "NUL .txt" and "con.txt.bak2" are refused, while "console.txt" and
// "COM10" pass. The name with an embedded NUL needs its explicit length 3; built from the bare
// literal it would be just "a", which is valid. "/home/user/" fails because its last part is
// empty.
INSTANTIATE_TEST_SUITE_P(
    Names, IsValidPathNameTest,
    ::testing::Values(
        PathNameCase{"Book1.xlsx", false, true}, PathNameCase{"設定 ファイル.xml", false, true},
        PathNameCase{".hidden", false, true}, PathNameCase{"a b", false, true},
        PathNameCase{"con.txt.bak2", false, false}, PathNameCase{"console.txt", false, true},
        PathNameCase{"COM10", false, true}, PathNameCase{"LPTX", false, true},
        PathNameCase{"nulx.txt", false, true}, PathNameCase{"", false, false},
        PathNameCase{".", false, false}, PathNameCase{"..", false, false},
        PathNameCase{"a<b", false, false}, PathNameCase{"a>b", false, false},
        PathNameCase{"a:b", false, false}, PathNameCase{"a\"b", false, false},
        PathNameCase{"a/b", false, false}, PathNameCase{"a\\b", false, false},
        PathNameCase{"a|b", false, false}, PathNameCase{"a?b", false, false},
        PathNameCase{"a*b", false, false}, PathNameCase{std::string("a\0b", 3), false, false},
        PathNameCase{"a\tb", false, false}, PathNameCase{"a\x1f", false, false},
        PathNameCase{"a\x7f" "b", false, false}, PathNameCase{"name.", false, false},
        PathNameCase{"name ", false, false}, PathNameCase{"CON", false, false},
        PathNameCase{"con", false, false}, PathNameCase{"Prn.txt", false, false},
        PathNameCase{"aux.tar.gz", false, false}, PathNameCase{"NUL .txt", false, false},
        PathNameCase{"com1", false, false}, PathNameCase{"COM9.log", false, false},
        PathNameCase{"lpt1", false, false}, PathNameCase{"COM\u00B9", false, false},
        PathNameCase{"\xC3\x28", false, false}, PathNameCase{std::string(255, 'a'), false, true},
        PathNameCase{std::string(256, 'a'), false, false},
        // As a path only the last part is checked.
        PathNameCase{"/home/user/Book1.xlsx", true, true},
        PathNameCase{"/home/us:er/Book1.xlsx", true, true},
        PathNameCase{"/home/user/Bo?k.xlsx", true, false},
        PathNameCase{"/home/user/nul.xlsx", true, false},
        PathNameCase{"/home/user/", true, false}, PathNameCase{"Book1.xlsx", true, true},
        PathNameCase{"/home/user/Book1.", true, false}));

// ---- ToDoubleArray / Join --------------------------------------------------------------

struct ParseCase {
  std::string text;
  std::vector<double> expected;
};
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.text; }

class ToDoubleArrayTest : public ::testing::TestWithParam<ParseCase> {};

// The size check is an ASSERT because the loop indexes both lists. The comparison by value cannot
// tell -0 from 0 and never holds for NaN, so those are left to other tests.
TEST_P(ToDoubleArrayTest, ParsesTheInvariantForm) {
  const std::vector<double> values = StringConvert::ToDoubleArray(GetParam().text);
  ASSERT_EQ(values.size(), GetParam().expected.size()) << GetParam().text;
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i], GetParam().expected[i]) << GetParam().text;
}

// An empty result means either blank text or an unreadable item, and a caller cannot tell which.
// In "1,5e400" the second item overflows, so the readable 1 is dropped too. A trailing comma, as
// in "1,2,", leaves an empty last item, which is unreadable.
INSTANTIATE_TEST_SUITE_P(
    Lists, ToDoubleArrayTest,
    ::testing::Values(ParseCase{"0,90", {0.0, 90.0}}, ParseCase{"225,35.264", {225.0, 35.264}},
                      ParseCase{" 1 ,\t2.5 , -3e2 ", {1.0, 2.5, -300.0}}, ParseCase{"10,\r\n20\n", {10.0, 20.0}}, ParseCase{"+4", {4.0}},
                      ParseCase{".5,5.", {0.5, 5.0}}, ParseCase{"1E3", {1000.0}}, ParseCase{"", {}},
                      ParseCase{"   ", {}},
                      // Any unreadable item empties the whole list.
                      ParseCase{"1,x", {}}, ParseCase{"1,,2", {}}, ParseCase{"1,2,", {}},
                      ParseCase{"1;2", {}}, ParseCase{"1.5.2", {}}, ParseCase{"0x10", {}},
                      ParseCase{"1,5e400", {}}, ParseCase{"++1", {}}, ParseCase{"+-1", {}},
                      // A decimal comma is not the invariant form: it splits items.
                      ParseCase{"1,5", {1.0, 5.0}}, ParseCase{"1 000", {}}));

// A plain TEST runs once without a parameter. The table's cases are registered under the prefix
// "Lists/", so the shared suite name does not clash.
TEST(ToDoubleArrayTest, ReadsInfinityAndNan) {
  const std::vector<double> values = StringConvert::ToDoubleArray("inf,-inf,nan");
  ASSERT_EQ(values.size(), 3u);
  EXPECT_TRUE(std::isinf(values[0]) && values[0] > 0);
  EXPECT_TRUE(std::isinf(values[1]) && values[1] < 0);
  EXPECT_TRUE(std::isnan(values[2]));
}

// NaN differs from everything, itself included, so kind and sign bit are checked separately.
TEST(JoinTest, NanKeepsItsSignThroughARoundTrip) {
  const std::vector<double> values = {std::numeric_limits<double>::quiet_NaN(),
                                      -std::numeric_limits<double>::quiet_NaN()};
  const std::vector<double> back = StringConvert::ToDoubleArray(StringConvert::Join(values, ','));
  ASSERT_EQ(back.size(), 2u);
  EXPECT_TRUE(std::isnan(back[0]) && !std::signbit(back[0]));
  EXPECT_TRUE(std::isnan(back[1]) && std::signbit(back[1]));
}

struct JoinCase {
  std::vector<double> values;
  char separator;
  std::string expected;
};
// The quotes keep the expected text of the empty list visible.
void PrintTo(const JoinCase& c, std::ostream* os) { *os << '"' << c.expected << '"'; }

class JoinTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinTest, WritesTheShortestForm) {
  EXPECT_EQ(StringConvert::Join(GetParam().values, GetParam().separator), GetParam().expected);
}

// Just as many digits are written as identify the double, in whichever notation is shorter:
// 123456789 stays plain, 1e300 becomes "1e+300". Negative zero keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, JoinTest,
    ::testing::Values(JoinCase{{0.0, 90.0}, ',', "0,90"}, JoinCase{{225.0, 35.264}, ',', "225,35.264"},
                      JoinCase{{-0.0}, ',', "-0"}, JoinCase{{0.1, 0.2}, ';', "0.1;0.2"},
                      JoinCase{{1e300}, ',', "1e+300"}, JoinCase{{5e-324}, ',', "5e-324"},
                      JoinCase{{}, ',', ""}, JoinCase{{1.5}, ',', "1.5"},
                      JoinCase{{123456789.0}, ',', "123456789"},
                      JoinCase{{-std::numeric_limits<double>::infinity()}, ',', "-inf"}));

TEST(JoinTest, RoundTripsEveryDoubleBitForBit) {
  std::vector<double> values = {0.0,
                                -0.0,
                                0.1,
                                1.0 / 3.0,
                                -2.5e-310,
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::lowest(),
                                std::numeric_limits<double>::epsilon(),
                                std::nextafter(1.0, 2.0),
                                123456789012345678.0,
                                std::numeric_limits<double>::infinity()};
  // A deterministic spread of bit patterns across the whole finite range.
  uint64_t state = 0x9E3779B97F4A7C15ull;
  // The fixed seed gives the same patterns on every run, so a failure can be repeated.
  for (int i = 0; i < 2000; ++i) {
    // The comma operator runs the three steps from left to right, each on the result of the one
    // before. The state must not start at zero, since shifts and XORs would keep it there.
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    // Taking the bits as they are spreads the values over all exponents, subnormals included;
    // converting the integer to a double would give only large whole numbers.
    const double value = std::bit_cast<double>(state);
    // Patterns with all exponent bits set are infinities or NaNs. They are left out because a
    // NaN's payload bits would not survive as text.
    if (std::isfinite(value)) values.push_back(value);
  }
  const std::vector<double> back = StringConvert::ToDoubleArray(StringConvert::Join(values, ','));
  // One unreadable item empties the whole list, so such a failure shows here as size 0 and not at
  // the item concerned.
  ASSERT_EQ(back.size(), values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Bits are compared because 0.0 == -0.0 would hide a lost sign.
    EXPECT_EQ(std::bit_cast<uint64_t>(back[i]), std::bit_cast<uint64_t>(values[i])) << values[i];
  }
}

// ---- ToInt32 ---------------------------------------------------------------------------

struct IntCase {
  std::string text;
  bool ok;
  // Used only when ok is true; rows that fail carry 0 as a filler.
  int32_t value;
};
void PrintTo(const IntCase& c, std::ostream* os) { *os << c.text; }

class ToInt32Test : public ::testing::TestWithParam<IntCase> {};

TEST_P(ToInt32Test, ParsesDecimalIntegers) {
  // A start value that no row expects, so the second check proves that a failed TryToInt32 leaves
  // its output untouched.
  int32_t value = -77;
  EXPECT_EQ(StringConvert::TryToInt32(GetParam().text, value), GetParam().ok) << GetParam().text;
  EXPECT_EQ(value, GetParam().ok ? GetParam().value : -77) << GetParam().text;
  // ToInt32 answers 0 for unreadable text, the same as for a real zero; only TryToInt32 tells the
  // two apart.
  EXPECT_EQ(StringConvert::ToInt32(GetParam().text), GetParam().ok ? GetParam().value : 0) << GetParam().text;
}

// The whole text must be a number, so "16px" does not read as 16. Leading zeros stay decimal:
// "007" is 7. Values one beyond either end of the range are refused, neither clamped nor wrapped.
INSTANTIATE_TEST_SUITE_P(
    Texts, ToInt32Test,
    ::testing::Values(IntCase{"16", true, 16}, IntCase{" 32 ", true, 32}, IntCase{"-5", true, -5},
                      IntCase{"+7", true, 7}, IntCase{"12\r\n", true, 12}, IntCase{"007", true, 7},
                      IntCase{"2147483647", true, 2147483647},
                      IntCase{"-2147483648", true, std::numeric_limits<int32_t>::min()},
                      IntCase{"2147483648", false, 0}, IntCase{"-2147483649", false, 0},
                      IntCase{"", false, 0}, IntCase{"abc", false, 0}, IntCase{"16px", false, 0},
                      IntCase{"1.5", false, 0}, IntCase{"0x10", false, 0}, IntCase{"+-3", false, 0},
                      IntCase{"+", false, 0}, IntCase{"1 2", false, 0}));

}  // namespace
