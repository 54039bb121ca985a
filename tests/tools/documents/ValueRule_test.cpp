// Every reader of stored numbers and booleans gives the same answer for the same text: the
// settings store, the documents' attribute values and Math's conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "halvex/math/StringConvert.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "tools/documents/XmlValues.h"

namespace {

using Halvex::Math::StringConvert;
using Halvex::Tools::SettingsProvider;
namespace XmlValues = Halvex::Tools::XmlValues;

// The table holds no expected results, because the readers are compared with each other.
// 2147483648 and -2147483649 lie one past either end of int32_t; 1e400 and 1e-400 are too large
// and too small for a double.
const char* const texts[] = {"0",    "1",     "-1",    "+1",   " 1 ",   "True",   "true",  " FALSE\r\n", "yes",
                             "nan",  "NaN",   "-nan",  "inf",  "-inf",  "+inf",   "1.5",   "+.5",        "1e3",
                             "0x10", "1,5",   "12abc", "",     " ",     "\t1\n",  "++1",   "+-1",        "1e400",
                             "1e-400", "2147483648", "-2147483649", "9223372036854775807"};

// NaN compares unequal to itself: compare the kind of value and its bits otherwise.
bool Same(std::optional<double> a, std::optional<double> b) {
  if (!a || !b) return a.has_value() == b.has_value();
  if (std::isnan(*a) || std::isnan(*b)) return std::isnan(*a) && std::isnan(*b);
  // The sign bit tells 0 from -0, which == takes as equal.
  return *a == *b && std::signbit(*a) == std::signbit(*b);
}

class ValueReaders : public ::testing::TestWithParam<const char*> {};

TEST_P(ValueReaders, AgreeOnEveryText) {
  const std::string text = GetParam();
  SettingsProvider store;
  store.SetValue("k", text);

  const std::optional<bool> boolean = StringConvert::ParseBoolean(text);
  EXPECT_EQ(XmlValues::TryParseBoolean(text), boolean);
  // Asking with both defaults tells a parsed value from a fallback: a text that parses gives one
  // answer twice, any other gives each default back.
  EXPECT_EQ(store.GetBoolean("k", true), boolean.value_or(true));
  EXPECT_EQ(store.GetBoolean("k", false), boolean.value_or(false));

  const std::optional<int32_t> integer = StringConvert::ParseInt32(text);
  // The int32_t limits are passed in because 2147483648 fits an int64_t, yet has to get the same
  // answer as from ParseInt32.
  const std::optional<int64_t> asInt64 = XmlValues::TryParseInteger(text, INT32_MIN, INT32_MAX);
  EXPECT_EQ(asInt64.has_value(), integer.has_value());
  if (asInt64 && integer) {
    EXPECT_EQ(*asInt64, *integer);
  }
  // No text in the table reads as -77, so that result can only be the default.
  EXPECT_EQ(store.GetInt32("k", -77), integer.value_or(-77));
  EXPECT_EQ(StringConvert::ToInt32(text), integer.value_or(0));

  const std::optional<double> number = StringConvert::ParseDouble(text);
  EXPECT_TRUE(Same(XmlValues::TryParseDouble(text), number));
  const double fromStore = store.GetDouble("k", -0.5);
  // -0.5 is in no text either, so it is turned back into "no value" here. NaN is unequal to -0.5
  // and stays a value.
  EXPECT_TRUE(Same(fromStore == -0.5 ? std::nullopt : std::optional<double>(fromStore), number));
  const std::vector<double> list = StringConvert::ToDoubleArray(text);
  // Only texts that are a single number are compared as lists; what the list reader makes of one
  // like "1,5" is left open.
  if (number) {
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(Same(list[0], number));
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, ValueReaders, ::testing::ValuesIn(texts));

}  // namespace
