// Typed reads and writes of the settings store: what each type writes reads back exactly,
// and a text that does not fit the asked type gives the caller's default.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "halvex/tools/settings/SettingsProvider.h"

namespace {

using Halvex::Tools::SettingsProvider;

// Passes the store through its file text, as a save and a load would.
SettingsProvider Reloaded(const SettingsProvider& store) {
  SettingsProvider loaded;
  // EXPECT and not ASSERT, since ASSERT macros return without a value and cannot be used in a
  // function that returns one. If the merge fails, the caller gets a store without the entries,
  // and its own checks fail too.
  EXPECT_TRUE(loaded.MergeXml(store.ToXml()));
  return loaded;
}

TEST(SettingsValueRoundTrip, DoublesKeepEveryBit) {
  // Covers the values where a text form easily loses something: the sign of -0.0, the smallest
  // denormal, the largest finite values, both infinities, and 1.0 / 3.0, which needs all its
  // digits.
  const double cases[] = {0.0,
                          -0.0,
                          0.1,
                          1.0 / 3.0,
                          3.141592653589793,
                          -2.5e-300,
                          std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::lowest(),
                          std::numeric_limits<double>::epsilon(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          123456789012345678.0};
  SettingsProvider store;
  for (size_t i = 0; i < std::size(cases); ++i) store.SetDouble("d" + std::to_string(i), cases[i]);
  const SettingsProvider loaded = Reloaded(store);
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The default 42.0 is none of the cases, so a text that could not be read cannot pass as a
    // match.
    const double read = loaded.GetDouble("d" + std::to_string(i), 42.0);
    // Compares bits because == treats -0.0 and 0.0 as equal and would miss a lost sign.
    EXPECT_EQ(std::bit_cast<uint64_t>(read), std::bit_cast<uint64_t>(cases[i])) << "value " << cases[i];
  }
}

TEST(SettingsValueRoundTrip, SinglesKeepEveryBit) {
  // 16777217 is 2^24 + 1, which a float cannot hold; the literal is already 16777216 when it is
  // stored, and that value must come back.
  const float cases[] = {0.0f,
                         -0.0f,
                         0.1f,
                         1.0f / 3.0f,
                         16777217.0f,
                         std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::lowest(),
                         std::numeric_limits<float>::min(),
                         std::numeric_limits<float>::infinity()};
  SettingsProvider store;
  for (size_t i = 0; i < std::size(cases); ++i) store.SetSingle("f" + std::to_string(i), cases[i]);
  const SettingsProvider loaded = Reloaded(store);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(std::bit_cast<uint32_t>(loaded.Single("f" + std::to_string(i))), std::bit_cast<uint32_t>(cases[i]))
        << "value " << cases[i];
  }
}

TEST(SettingsValueRoundTrip, NotANumberStaysNotANumber) {
  SettingsProvider store;
  store.SetDouble("d", std::numeric_limits<double>::quiet_NaN());
  store.SetSingle("f", std::numeric_limits<float>::quiet_NaN());
  const SettingsProvider loaded = Reloaded(store);
  // A NaN equals nothing, itself included, so the check asks for the kind of value and not its
  // bits. The default 1.0 would show up as an ordinary number.
  EXPECT_TRUE(std::isnan(loaded.GetDouble("d", 1.0)));
  EXPECT_TRUE(std::isnan(loaded.GetSingle("f", 1.0f)));
}

TEST(SettingsValueRoundTrip, SinglesUseTheShortestText) {
  // A float widened to double before formatting would write 0.10000000149011612.
  SettingsProvider store;
  store.SetSingle("f", 0.1f);
  EXPECT_EQ(store.Item("f"), "0.1");
  store.SetDouble("d", 0.1);
  EXPECT_EQ(store.Item("d"), "0.1");
}

TEST(SettingsValueRoundTrip, IntegersAndBooleans) {
  const int32_t ints[] = {0, 1, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
  // 2147483648 is one above the largest int32_t, so a reader that went through a signed 32-bit
  // value would lose it.
  const uint32_t uints[] = {0u, 1u, 2147483648u, std::numeric_limits<uint32_t>::max()};
  SettingsProvider store;
  for (size_t i = 0; i < std::size(ints); ++i) store.SetInt32("i" + std::to_string(i), ints[i]);
  for (size_t i = 0; i < std::size(uints); ++i) store.SetUInt32("u" + std::to_string(i), uints[i]);
  store.SetBoolean("yes", true);
  store.SetBoolean("no", false);
  // The 64-bit value goes through SetValue and is checked by its stored text at the end of the
  // test.
  store.SetValue("i64", std::numeric_limits<int64_t>::min());

  const SettingsProvider loaded = Reloaded(store);
  for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(loaded.GetInt32("i" + std::to_string(i), 7), ints[i]);
  for (size_t i = 0; i < std::size(uints); ++i) EXPECT_EQ(loaded.UInt32("u" + std::to_string(i)), uints[i]);
  // Each boolean is read with the opposite default, so falling back to the default would give the
  // wrong answer.
  EXPECT_TRUE(loaded.GetBoolean("yes", false));
  EXPECT_FALSE(loaded.GetBoolean("no", true));
  EXPECT_EQ(loaded.Item("yes"), "True");
  EXPECT_EQ(loaded.Item("no"), "False");
  EXPECT_EQ(loaded.Item("i64"), "-9223372036854775808");
}

// How one stored text reads under each type; nullopt: the type's default is returned.
struct CrossTypeCase {
  const char* text;
  std::optional<int32_t> asInt32;
  std::optional<uint32_t> asUInt32;
  std::optional<bool> asBoolean;
  std::optional<double> asDouble;
  std::optional<float> asSingle;
};
// GoogleTest finds this function through the namespace of its argument, so it has to stay next to
// CrossTypeCase. Failures then print the text instead of the raw bytes of the struct.
void PrintTo(const CrossTypeCase& c, std::ostream* os) { *os << c.text; }

// The whole text has to fit the type. Blanks around it and one plus sign are accepted, so " 42 "
// gives 42, while "12abc", "0x10" and "+-5" give the default. Range is checked per type:
// 2147483648 fails as int32_t but fits uint32_t, and 1e39 fits a double but gives the default as a
// float, not infinity. A float may round, so 2147483647 reads as 2147483648. Booleans take true
// and false in any case, and 1 and 0, but not 2 or yes.
const CrossTypeCase crossTypeCases[] = {
    {"abc", {}, {}, {}, {}, {}},
    {"", {}, {}, {}, {}, {}},
    {"   ", {}, {}, {}, {}, {}},
    {"42", 42, 42u, {}, 42.0, 42.0f},
    {" 42 ", 42, 42u, {}, 42.0, 42.0f},
    {"+5", 5, 5u, {}, 5.0, 5.0f},
    {"+-5", {}, {}, {}, {}, {}},
    {"-1", -1, {}, {}, -1.0, -1.0f},
    {"2147483647", 2147483647, 2147483647u, {}, 2147483647.0, 2147483648.0f},
    {"2147483648", {}, 2147483648u, {}, 2147483648.0, 2147483648.0f},
    {"-2147483649", {}, {}, {}, -2147483649.0, -2147483648.0f},
    {"4294967296", {}, {}, {}, 4294967296.0, 4294967296.0f},
    {"99999999999999999999999", {}, {}, {}, 1e23, 1e23f},
    {"12abc", {}, {}, {}, {}, {}},
    {"0x10", {}, {}, {}, {}, {}},
    {"1.5", {}, {}, {}, 1.5, 1.5f},
    {"1e39", {}, {}, {}, 1e39, {}},
    {"1e400", {}, {}, {}, {}, {}},
    {"-1e400", {}, {}, {}, {}, {}},
    {"True", {}, {}, true, {}, {}},
    {"true", {}, {}, true, {}, {}},
    {"FALSE", {}, {}, false, {}, {}},
    {" False ", {}, {}, false, {}, {}},
    {"yes", {}, {}, {}, {}, {}},
    {"1", 1, 1u, true, 1.0, 1.0f},
    {" 0 ", 0, 0u, false, 0.0, 0.0f},
    {"2", 2, 2u, {}, 2.0, 2.0f},
    {"Truex", {}, {}, {}, {}, {}},
    {"1,2", {}, {}, {}, {}, {}},
};

class SettingsCrossTypeRead : public ::testing::TestWithParam<CrossTypeCase> {};

TEST_P(SettingsCrossTypeRead, GivesTheValueOrTheDefault) {
  const CrossTypeCase& c = GetParam();
  SettingsProvider store;
  store.SetValue("k", c.text);
  // The defaults in this test are values no row expects, except for booleans, so a returned
  // default cannot be mistaken for a value that was read.
  EXPECT_EQ(store.GetInt32("k", -77), c.asInt32.value_or(-77));
  EXPECT_EQ(store.GetUInt32("k", 77u), c.asUInt32.value_or(77u));
  // A boolean has no spare value to use as a default, so it is read with both. "yes" returns true
  // and then false, which shows the default; "True" returns true both times.
  EXPECT_EQ(store.GetBoolean("k", true), c.asBoolean.value_or(true));
  EXPECT_EQ(store.GetBoolean("k", false), c.asBoolean.value_or(false));
  EXPECT_EQ(store.GetDouble("k", -0.5), c.asDouble.value_or(-0.5));
  EXPECT_EQ(store.GetSingle("k", -0.25f), c.asSingle.value_or(-0.25f));
  // Reading as a string returns the stored text untouched: " 42 " keeps the blanks that the number
  // readers skip.
  EXPECT_EQ(store.GetString("k", "default"), c.text);
}

// Each row becomes a test of its own, so one failing text does not hide the results of the others.
INSTANTIATE_TEST_SUITE_P(Texts, SettingsCrossTypeRead, ::testing::ValuesIn(crossTypeCases));

TEST(SettingsMissingKey, EveryReadGivesItsDefault) {
  const SettingsProvider store;
  EXPECT_EQ(store.Item("none"), std::nullopt);
  EXPECT_EQ(store.GetInt32("none", 5), 5);
  EXPECT_EQ(store.GetUInt32("none", 6u), 6u);
  EXPECT_EQ(store.GetDouble("none", 1.5), 1.5);
  EXPECT_EQ(store.GetSingle("none", 2.5f), 2.5f);
  EXPECT_TRUE(store.GetBoolean("none", true));
  EXPECT_EQ(store.GetString("none", "x"), "x");
  // The readers without a default argument fall back to the type's zero value: an empty string, 0,
  // false or an empty list. A caller who must tell a missing key from a stored zero needs Item or
  // ContainsKey.
  EXPECT_EQ(store.String("none"), "");
  EXPECT_EQ(store.Int32("none"), 0);
  EXPECT_EQ(store.UInt32("none"), 0u);
  EXPECT_FALSE(store.Boolean("none"));
  EXPECT_EQ(store.Double("none"), 0.0);
  EXPECT_TRUE(store.Int32Array("none").empty());
  EXPECT_FALSE(store.ContainsKey("none"));
}

TEST(SettingsItem, TellsAnEmptyValueFromAMissingKey) {
  SettingsProvider store;
  store.SetItem("empty", std::string());
  EXPECT_TRUE(store.ContainsKey("empty"));
  EXPECT_EQ(store.Item("empty"), std::optional<std::string>(""));
  // nullopt removes the key, while the empty string above stores an empty value; SetItem therefore
  // accepts whatever Item returned, including the result for a missing key.
  store.SetItem("empty", std::nullopt);
  EXPECT_FALSE(store.ContainsKey("empty"));
  EXPECT_EQ(store.Item("empty"), std::nullopt);
}

TEST(SettingsSetValue, ReportsWhetherTheStoredTextChanged) {
  SettingsProvider store;
  EXPECT_TRUE(store.SetValue("k", "a"));
  EXPECT_FALSE(store.SetValue("k", "a"));
  EXPECT_TRUE(store.SetValue("k", "b"));
  EXPECT_TRUE(store.SetValue("n", 1));
  EXPECT_FALSE(store.SetValue("n", 1));
  // The comparison is made on the text: the integer 1 was stored as "1", so setting the string "1"
  // changes nothing and returns false.
  EXPECT_FALSE(store.SetValue("n", "1"));
  EXPECT_EQ(store.Count(), 2u);
}

// The types differ in width and sign, with values near or at their limits: 200 does not fit a
// signed byte, and Wide::Top does not fit int64_t. Plain is an unscoped enum without a fixed
// underlying type.
enum class SmallUnsigned : uint8_t { A = 1, B = 200 };
enum class SmallSigned : int16_t { Low = -30000, Zero = 0, High = 30000 };
enum class Wide : uint64_t { Top = std::numeric_limits<uint64_t>::max() };
enum Plain { PlainZero, PlainOne, PlainTwo };

TEST(SettingsEnum, RoundTripsAtTheEdgesOfTheUnderlyingType) {
  SettingsProvider store;
  store.SetValue("u", SmallUnsigned::B);
  store.SetValue("s", SmallSigned::Low);
  store.SetValue("w", Wide::Top);
  store.SetValue("p", PlainTwo);
  const SettingsProvider loaded = Reloaded(store);
  EXPECT_EQ(loaded.GetEnum("u", SmallUnsigned::A), SmallUnsigned::B);
  EXPECT_EQ(loaded.GetEnum("s", SmallSigned::Zero), SmallSigned::Low);
  // Wide has no enumerator for zero, so the default is made with a cast; any value other than Top
  // would do.
  EXPECT_EQ(loaded.GetEnum("w", static_cast<Wide>(0)), Wide::Top);
  EXPECT_EQ(loaded.GetEnum("p", PlainZero), PlainTwo);
  EXPECT_EQ(loaded.Item("w"), "18446744073709551615");
}

TEST(SettingsEnum, ANumberOutsideTheUnderlyingTypeGivesTheDefault) {
  // The limit is the range of the underlying type, not the list of enumerators: 300 is too large
  // for uint8_t and gives A, but is returned as SmallSigned although no enumerator has that value.
  // 40000 exceeds the int16_t maximum of 32767 and gives the default for both. A name such as
  // "Center" is not a number, so it does too.
  const struct {
    const char* text;
    SmallUnsigned expectedUnsigned;
    SmallSigned expectedSigned;
  } cases[] = {
      {"300", SmallUnsigned::A, static_cast<SmallSigned>(300)},  // no wrap to 44 in a byte
      {"-1", SmallUnsigned::A, static_cast<SmallSigned>(-1)},
      {"40000", SmallUnsigned::A, SmallSigned::Zero},
      {"-40000", SmallUnsigned::A, SmallSigned::Zero},
      {"200", SmallUnsigned::B, static_cast<SmallSigned>(200)},
      {"Center", SmallUnsigned::A, SmallSigned::Zero},
  };
  for (const auto& c : cases) {
    SettingsProvider store;
    store.SetValue("k", c.text);
    EXPECT_EQ(store.GetEnum("k", SmallUnsigned::A), c.expectedUnsigned) << c.text;
    EXPECT_EQ(store.GetEnum("k", SmallSigned::Zero), c.expectedSigned) << c.text;
  }
}

TEST(SettingsInt32Array, ReadsWholeListsOnly) {
  // One bad element discards the whole list, so "1,x" gives no elements instead of just 1. A
  // trailing comma counts as an empty last element and is refused, blanks around a number are
  // skipped, and 2147483648 is one too large for int32_t. An empty text and an unreadable one both
  // give an empty list.
  const struct {
    const char* text;
    std::vector<int32_t> expected;
  } cases[] = {
      {"1,2,3", {1, 2, 3}},
      {"-5", {-5}},
      {" 4 , 5 ", {4, 5}},
      {"", {}},
      {"1,,2", {}},
      {"1,x", {}},
      {"1,2,", {}},
      {"1;2", {}},
      {"2147483648,1", {}},
  };
  for (const auto& c : cases) {
    SettingsProvider store;
    store.SetValue("k", c.text);
    EXPECT_EQ(store.Int32Array("k"), c.expected) << '"' << c.text << '"';
  }
}

TEST(SettingsInt32Array, WritesACommaSeparatedList) {
  SettingsProvider store;
  store.SetInt32Array("k", {20, -30, std::numeric_limits<int32_t>::min()});
  EXPECT_EQ(store.Item("k"), "20,-30,-2147483648");
  EXPECT_EQ(Reloaded(store).Int32Array("k"), (std::vector<int32_t>{20, -30, std::numeric_limits<int32_t>::min()}));
  // An empty list is stored as an empty text and the key stays, so it overwrites the earlier list
  // and reads back as empty.
  store.SetInt32Array("k", {});
  EXPECT_EQ(store.Item("k"), "");
}

}  // namespace
