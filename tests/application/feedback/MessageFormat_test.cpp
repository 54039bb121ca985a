// Composite formats: placeholders, escapes, alignment, number formats and the errors.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "halvex/application/feedback/MessageFormat.h"

namespace Halvex::Application {
namespace {

// One row of the tables below: a format, the arguments to fill in, and the text to compare with.
// The C++ type of each argument is part of the case, because it decides how the value is written:
// a plain int -1 under X gives FFFFFFFF, while int16_t{-1} gives FFFF.
struct FormatCase {
  const char* format;
  FormatArguments args;
  // The whole result in the tables of accepted formats, but only a fragment of the error text in
  // the table of refused ones.
  const char* expected;
};

// Indexes may repeat and come in any order, and doubled braces give literal ones. A null pointer
// and an empty optional both fill in as empty text rather than failing.
TEST(ComposeMessage, FillsPlaceholders) {
  // The width is a minimum: "ab" in {0,5} gets three spaces before it and in {0,-5} three after,
  // while "longer" in {0,2} is kept uncut. The two-byte character in {0,3} gets two spaces;
  // counting bytes would give one.
  const FormatCase cases[] = {
      {"plain text", {}, "plain text"},
      {"{0}", {"a"}, "a"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"{{0}} is {0}", {7}, "{0} is 7"},
      {"}}{{", {}, "}{"},
      {"{0,5}|{0,-5}|", {"ab"}, "   ab|ab   |"},
      {"{0 , 4}", {1}, "   1"},
      {"{0,2}", {"longer"}, "longer"},
      {"{0,3}", {"\xC3\xA9"}, "  \xC3\xA9"},  // width in code points
      {"{0}|{1}|{2}", {nullptr, true, false}, "|True|False"},
      {"{0}", {std::optional<std::string>()}, ""},
      {"{0:X4}", {"text ignores formats"}, "text ignores formats"},
      {"{0}", {'c'}, "c"},
  };
  // The expectations do not stop the loop, so one run reports every failing row, and the streamed
  // format tells which row it was.
  for (const FormatCase& c : cases) {
    EXPECT_EQ(ComposeMessage(c.format, c.args), c.expected) << c.format;
  }
}

// The digits asked for with D exclude the sign, so -42 under D5 takes six characters. Alignment
// works on the finished number: D3 turns 7 into 007, and the width of 6 then adds three spaces.
TEST(ComposeMessage, FormatsIntegers) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so that row fails if integers pass
  // through floating point. The smallest int64_t has a magnitude that does not fit its own type,
  // so plain negation would overflow. In the E rows 1.2345 rounds down to 1.23 and 1.2355 up to
  // 1.24, and 99 under e0 carries from 9.9 to 1e+002.
  const FormatCase cases[] = {
      {"{0}", {-42}, "-42"},
      {"{0:G}", {int64_t{9007199254740993}}, "9007199254740993"},
      {"{0}", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
      {"{0}", {std::numeric_limits<uint64_t>::max()}, "18446744073709551615"},
      {"{0:D5}", {42}, "00042"},
      {"{0:D5}", {-42}, "-00042"},
      {"{0:d1}", {123}, "123"},
      {"{0:X}", {255}, "FF"},
      {"{0:x8}", {255}, "000000ff"},
      {"{0:X}", {-1}, "FFFFFFFF"},
      {"{0:X}", {int16_t{-1}}, "FFFF"},
      {"{0:X}", {int64_t{-1}}, "FFFFFFFFFFFFFFFF"},
      {"{0:N}", {1234567}, "1,234,567.00"},
      {"{0:N0}", {-1234}, "-1,234"},
      {"{0:F1}", {5}, "5.0"},
      {"{0:E2}", {12345}, "1.23E+004"},
      {"{0:E2}", {12355}, "1.24E+004"},
      {"{0:e0}", {99}, "1e+002"},
      {"{0,6:D3}", {7}, "   007"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(ComposeMessage(c.format, c.args), c.expected) << c.format;
  }
}

TEST(ComposeMessage, FormatsFloatingPointNumbers) {
  // The exponent has at least two digits in the default form (1.5E-05) but at least three under E
  // (1.234500E+003), so the two forms cannot share one exponent writer without a width.
  const FormatCase cases[] = {
      {"{0}", {1.25}, "1.25"},
      {"{0}", {0.1}, "0.1"},
      {"{0}", {-3.0}, "-3"},
      {"{0}", {0.0}, "0"},
      {"{0}", {100.0}, "100"},
      {"{0}", {123456789012345.0}, "123456789012345"},
      {"{0}", {1e15}, "1E+15"},
      {"{0}", {1.5e-5}, "1.5E-05"},
      {"{0}", {0.0001}, "0.0001"},
      {"{0:R}", {1.0 / 3}, "0.3333333333333333"},
      {"{0:F}", {2.0}, "2.00"},
      {"{0:F3}", {-1.0005}, "-1.001"},  // the half of the shortest text, not of the binary value
      {"{0:N1}", {1234567.891}, "1,234,567.9"},
      {"{0:E}", {1234.5}, "1.234500E+003"},
      {"{0:e3}", {-0.000123456}, "-1.235e-004"},
      {"{0:E1}", {0.0}, "0.0E+000"},
      {"{0}|{1}|{2}", {std::nan(""), HUGE_VAL, -HUGE_VAL}, "NaN|\xE2\x88\x9E|-\xE2\x88\x9E"},
      {"{0:F2}", {1.0f}, "1.00"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(ComposeMessage(c.format, c.args), c.expected) << c.format;
  }
}

// The host platform's documented examples of the standard formats, invariant culture.
TEST(ComposeMessage, StandardFormatsAsTheHostPlatformWritesThem) {
  // 2.675 is stored slightly below the half, so rounding the binary value would give 2.67 instead
  // of 2.68. P scales before it rounds: 0.2468013 becomes 24.68013, then 24.68. The precision of G
  // counts significant digits and the choice of form follows the rounding: 99.96 under G3 becomes
  // 100 and still fits, while 999.6 becomes 1000, one digit too many, and turns into 1E+03.
  const FormatCase cases[] = {
      // halves away from zero, on the shortest decimal text
      {"{0:F0}", {2.5}, "3"},
      {"{0:F0}", {-2.5}, "-3"},
      {"{0:F2}", {0.125}, "0.13"},
      {"{0:F2}", {2.675}, "2.68"},
      {"{0:F0}", {0.4}, "0"},
      {"{0:F2}", {-0.001}, "0.00"},  // rounded to zero: no sign
      {"{0:F2}", {9.995}, "10.00"},
      // F and N
      {"{0:F}", {17843}, "17843.00"},
      {"{0:F3}", {-29541}, "-29541.000"},
      {"{0:F}", {18934.1879}, "18934.19"},
      {"{0:F0}", {18934.1879}, "18934"},
      {"{0:F1}", {-1898300.1987}, "-1898300.2"},
      {"{0:N}", {-12445.6789}, "-12,445.68"},
      {"{0:N1}", {-12445.6789}, "-12,445.7"},
      {"{0:N1}", {123456789}, "123,456,789.0"},
      // P: the invariant culture puts a space before the sign
      {"{0:P}", {0.2468013}, "24.68 %"},
      {"{0:P1}", {0.2468013}, "24.7 %"},
      {"{0:P0}", {-0.5}, "-50 %"},
      {"{0:P}", {1}, "100.00 %"},
      {"{0:P1}", {12.3456}, "1,234.6 %"},
      // E
      {"{0:E}", {12345.6789}, "1.234568E+004"},
      {"{0:E10}", {12345.6789}, "1.2345678900E+004"},
      {"{0:e4}", {12345.6789}, "1.2346e+004"},
      {"{0:E}", {1052.0329112756}, "1.052033E+003"},
      {"{0:E2}", {-1052.0329112756}, "-1.05E+003"},
      // G with and without a precision
      {"{0:G}", {12345.6789}, "12345.6789"},
      {"{0:G7}", {12345.6789}, "12345.68"},
      {"{0:G}", {0.0023}, "0.0023"},
      {"{0:G2}", {1234.0}, "1.2E+03"},
      {"{0:G5}", {3.141592653589793}, "3.1416"},
      {"{0:G3}", {1234.5}, "1.23E+03"},
      {"{0:g3}", {1234.5}, "1.23e+03"},
      {"{0:G3}", {0.00001234}, "1.23E-05"},
      {"{0:G3}", {0.0001234}, "0.000123"},
      {"{0:G3}", {99.96}, "100"},
      {"{0:G3}", {999.6}, "1E+03"},
      {"{0:G0}", {0.1}, "0.1"},
      {"{0:G2}", {12345}, "1.2E+04"},
      {"{0:G}", {int8_t{-128}}, "-128"},
      {"{0:r}", {1e20}, "1e+20"},
      // D and X with widths
      {"{0:D}", {12345}, "12345"},
      {"{0:D8}", {12345}, "00012345"},
      {"{0:D8}", {-12345}, "-00012345"},
      {"{0:D}", {0}, "0"},
      {"{0:X}", {123456789}, "75BCD15"},
      {"{0:X2}", {123456789}, "75BCD15"},
      {"{0:X4}", {255}, "00FF"},
      {"{0:x}", {uint8_t{255}}, "ff"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(ComposeMessage(c.format, c.args), c.expected) << c.format;
  }
}

// The host platform's documented examples of the custom formats, invariant culture.
TEST(ComposeMessage, CustomFormatsAsTheHostPlatformWritesThem) {
  // A 0 forces a digit and a # shows only a significant one, so 0.45678 under #.## loses its
  // leading zero and 0 under # gives nothing. Commas at the end of the integer part divide by a
  // thousand each: 1234567890 under #,##0,, becomes 1234.56789, then 1,235. The digits before the
  // point set the exponent: 987654 under #0.0e0 keeps two and gives 98.8e4. The second section
  // gets no automatic sign, hence (12.35).
  const FormatCase cases[] = {
      // 0 and #
      {"{0:00000}", {1234.5678}, "01235"},
      {"{0:00000}", {123}, "00123"},
      {"{0:0.00}", {0.45678}, "0.46"},
      {"{0:0.00}", {1.2}, "1.20"},
      {"{0:00.00}", {1.2}, "01.20"},
      {"{0:0.0}", {0.56}, "0.6"},
      {"{0:#####}", {1234.5678}, "1235"},
      {"{0:#####}", {123}, "123"},
      {"{0:#.##}", {0.45678}, ".46"},
      {"{0:#.##}", {1.2}, "1.2"},
      {"{0:#}", {1234567890}, "1234567890"},
      {"{0:#}", {0}, ""},
      {"{0:[##-##-##]}", {123456}, "[12-34-56]"},
      {"{0:(###) ###-####}", {int64_t{1234567890}}, "(123) 456-7890"},
      {"{0:0.00}", {-0.001}, "0.00"},
      {"{0:0.00}", {2.5e-7}, "0.00"},
      {"{0:0}", {1e20}, "100000000000000000000"},
      // grouping and scaling commas
      {"{0:#,#}", {1234567890}, "1,234,567,890"},
      {"{0:0,0}", {1234567890}, "1,234,567,890"},
      {"{0:0,0.0}", {1234567.89}, "1,234,567.9"},
      {"{0:##,#}", {2147483647}, "2,147,483,647"},
      {"{0:#,##0.##}", {1234.5}, "1,234.5"},
      {"{0:#,##0.##}", {-0.004}, "0"},
      {"{0:#,##0.##}", {1234567.891}, "1,234,567.89"},
      {"{0:#,#,,}", {2147483647}, "2,147"},
      {"{0:#,##0,,}", {1234567890}, "1,235"},
      {"{0:0,000}", {5}, "0,005"},
      // percent and per mille
      {"{0:0%}", {0.5}, "50%"},
      {"{0:0%}", {0.255}, "26%"},
      {"{0:#0.##%}", {0.086}, "8.6%"},
      {"{0:%#0.00}", {0.3697}, "%36.97"},
      {"{0:#0.00\xE2\x80\xB0}", {0.03697}, "36.97\xE2\x80\xB0"},
      {"{0:0%}", {2}, "200%"},
      // exponents
      {"{0:#0.0e0}", {987654}, "98.8e4"},
      {"{0:0.0##e+00}", {1503.92311}, "1.504e+03"},
      {"{0:0.0e+00}", {1.8901385E-16}, "1.9e-16"},
      {"{0:0.###E+0}", {86000}, "8.6E+4"},
      {"{0:0.###E+000}", {86000}, "8.6E+004"},
      {"{0:0.###E-000}", {86000}, "8.6E004"},
      {"{0:0.0E0}", {0.0}, "0.0E0"},
      {"{0:0 Each}", {3}, "3 Each"},  // an E without digits after it is a letter
      // literals: quotes and escapes
      {"{0:\\###00\\#}", {987654}, "#987654#"},
      {"{0:# 'degrees'}", {68}, "68 degrees"},
      {"{0:#' degrees'}", {68}, "68 degrees"},
      {"{0:0 \"mm\"}", {12.5}, "13 mm"},
      {"{0:'#'0';'}", {7}, "#7;"},
      // sections
      {"{0:#0.0#;(#0.0#);-\\0-}", {12.345}, "12.35"},
      {"{0:#0.0#;(#0.0#);-\\0-}", {0}, "-0-"},
      {"{0:#0.0#;(#0.0#);-\\0-}", {-12.345}, "(12.35)"},
      {"{0:#0.0#;(#0.0#)}", {0.0}, "0.0"},
      {"{0:#0.0#;(#0.0#)}", {-12.345}, "(12.35)"},
      {"{0:##;(##);**Zero**}", {-1234}, "(1234)"},
      {"{0:##;(##);**Zero**}", {0}, "**Zero**"},
      {"{0:0.0;-0.0;zero}", {-0.04}, "zero"},  // negative, rounded to zero: the zero section
      {"{0:0.0;(0.0)}", {-0.04}, "0.0"},       // without one, the first
      {"{0:0;;zero}", {-5}, "-5"},             // an empty second section: the first, signed
      // with alignment
      {"{0,8:0.00}", {3.14159}, "    3.14"},
      {"{0,-6:0%}|", {0.5}, "50%   |"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(ComposeMessage(c.format, c.args), c.expected) << c.format;
  }
}

// Each refusal must be a MessageFormatError whose text holds both the expected fragment and the
// format itself.
TEST(ComposeMessage, RefusesMalformedFormatsWithAClearError) {
  // Refusals depend on the argument's type as well as the letter: D and X reject 1.5, and R
  // rejects the integer 15. In {0 1} the space after the index is allowed, as in {0 , 4}, but a
  // second number after it is not.
  const FormatCase cases[] = {
      {"{0", {1}, "not closed"},
      {"{", {1}, "has no index"},
      {"{}", {1}, "has no index"},
      {"{a}", {1}, "has no index"},
      {"{-1}", {1}, "has no index"},
      {"text }", {}, "closes no placeholder"},
      {"{0,}", {1}, "malformed alignment"},
      {"{0,x}", {1}, "malformed alignment"},
      {"{0 1}", {1, 2}, "not closed"},
      {"{0:D{1}}", {1, 2}, "holds a \"{\""},
      {"{1}", {"only one"}, "placeholder {1} has no argument (1 given)"},
      {"{0}", {}, "placeholder {0} has no argument (0 given)"},
      {"{99999999999999999999}", {1}, "too large"},
      {"{0,99999999999}", {1}, "too large"},
      {"{0:Q}", {1}, "the format \"Q\" of placeholder {0} is not supported"},
      {"{0:D}", {1.5}, "not supported"},
      {"{0:X}", {1.5}, "not supported"},
      {"{0:R}", {15}, "not supported"},
      {"{0:D2}", {std::nan("")}, "not supported"},
      {"{0:C}", {1}, "not supported"},
      {"{0:M3}", {1.5}, "not supported"},
      {"{0:F100}", {1.5}, "not supported"},
  };
  for (const FormatCase& c : cases) {
    try {
      // The result is dropped because only the exception matters. When nothing is thrown, the next
      // line records a failure without leaving the loop.
      ComposeMessage(c.format, c.args);
      ADD_FAILURE() << c.format << " was accepted";
    } catch (const MessageFormatError& error) {
      const std::string what = error.what();
      // The fragment is searched for, not compared whole, so the wording around it may change. The
      // rows for {1} and {} without arguments also pin the index and the count given.
      EXPECT_NE(what.find(c.expected), std::string::npos) << c.format << ": " << what;
      EXPECT_NE(what.find(c.format), std::string::npos) << "the error names the format: " << what;
    }
  }
}

}  // namespace
}  // namespace Halvex::Application
