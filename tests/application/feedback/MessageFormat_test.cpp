// Composite formats: placeholders, escapes, alignment, number formats and the errors.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "halvex/application/feedback/MessageFormat.h"

namespace Halvex::Application {
namespace {

// One row of a table-driven test. In the first three tables `expected` is the whole composed text;
// in the table of refusals it is only a fragment that the error message must contain. The checks
// inside the loops are non-fatal and print the format, so one run reports each failing row by its
// own placeholder text.
struct FormatCase {
  const char* format;
  FormatArguments args;
  const char* expected;
};

// The alignment is a minimum width: "ab" in {0,5} gets three blanks in front, in {0,-5} three
// behind, and "longer" is not cut to two. The two-byte "é" in {0,3} gets two blanks; counting
// bytes would give one.
TEST(ComposeMessage, FillsPlaceholders) {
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
  for (const FormatCase& c : cases) {
    EXPECT_EQ(ComposeMessage(c.format, c.args), c.expected) << c.format;
  }
}

// Hexadecimal digits follow the argument's own type: -1 gives eight F as int, four as int16_t,
// sixteen as int64_t, so the arguments must keep their width. 9007199254740993 is 2^53 + 1, which
// a double cannot hold, so that row fails if integers pass through floating point. D5 counts
// digits without the sign: -42 becomes -00042.
TEST(ComposeMessage, FormatsIntegers) {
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

// Without a format the notation depends on the magnitude: 0.0001 and 123456789012345 stay plain,
// 1.5e-5 and 1e15 take an exponent of at least two digits. The E format writes three exponent
// digits instead.
TEST(ComposeMessage, FormatsFloatingPointNumbers) {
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
      {"{0:F3}", {-1.0005}, "-1.000"},  // the exact binary value lies below the half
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

// The 20-digit index exceeds even an unsigned 64-bit integer and the 11-digit width a 32-bit one,
// so both must be refused as too large and not wrap to a small value.
TEST(ComposeMessage, RefusesMalformedFormatsWithAClearError) {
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
      {"{0:0.00}", {1.5}, "not supported"},
      {"{0:D}", {1.5}, "not supported"},
      {"{0:X}", {1.5}, "not supported"},
      {"{0:G5}", {1.5}, "not supported"},
      {"{0:F100}", {1.5}, "not supported"},
  };
  for (const FormatCase& c : cases) {
    try {
      ComposeMessage(c.format, c.args);
      // Reached only when nothing was thrown. It does not stop the loop, whereas an exception of
      // another type would leave the test at that row.
      ADD_FAILURE() << c.format << " was accepted";
    } catch (const MessageFormatError& error) {
      const std::string what = error.what();
      EXPECT_NE(what.find(c.expected), std::string::npos) << c.format << ": " << what;
      EXPECT_NE(what.find(c.format), std::string::npos) << "the error names the format: " << what;
    }
  }
}

}  // namespace
}  // namespace Halvex::Application
