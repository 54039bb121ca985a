// The field tables of the settings objects: every row walked through the object's own Load
// and Save, every data member of an object in its table, and the typed reading of texts
// that hosts and the halvex program use to check a value.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "halvex/tools/usersettings/AutoHiddenLineSettings.h"
#include "halvex/tools/usersettings/HiddenLineSettings.h"
#include "halvex/tools/usersettings/InterferenceSettings.h"
#include "halvex/tools/usersettings/MeasureStyleSettings.h"
#include "halvex/tools/usersettings/OSnapSettings.h"
#include "halvex/tools/usersettings/PartsSearchSettings.h"
#include "halvex/tools/usersettings/SettingsFields.h"
#include "halvex/tools/usersettings/ShadingSettings.h"
#include "halvex/tools/usersettings/SleeveOuterDiameterSettings.h"
#include "halvex/tools/usersettings/SleeveSettings.h"
#include "halvex/tools/usersettings/SteelSizeTable.h"
#include "halvex/tools/usersettings/TextFormatSettings.h"
#include "support/SettingsTableWalk.h"

namespace {

using namespace Halvex::Tools;
using Halvex::Testing::BoundTable;

template <class T>
BoundTable Bound(std::string name) {
  return BoundTable{
      std::move(name),
      []() -> const SettingsTable& { return T::Fields(); },
      [] { return std::static_pointer_cast<void>(std::make_shared<T>()); },
      [](const SettingsProvider& store, void* owner) {
        if constexpr (requires(T& t) { t.Load(store); }) static_cast<T*>(owner)->Load(store);
      },
      [](SettingsProvider& store, const void* owner) {
        if constexpr (requires(const T& t) { t.Save(store); }) static_cast<const T*>(owner)->Save(store);
      },
      nullptr,
  };
}

BoundTable AutoHiddenLine() {
  BoundTable bound = Bound<AutoHiddenLineSettings>("AutoHiddenLineSettings");
  bound.load = [](const SettingsProvider& store, void* owner) {
    static_cast<AutoHiddenLineSettings*>(owner)->Load(store, "Some.Prefix.");
  };
  bound.save = [](SettingsProvider& store, const void* owner) {
    static_cast<const AutoHiddenLineSettings*>(owner)->Save(store, "Some.Prefix.");
  };
  return bound;
}

BoundTable SteelSizes() {
  BoundTable bound = Bound<SteelSizeTable>("SteelSizeTable");
  bound.load = [](const SettingsProvider& store, void* owner) {
    (void)static_cast<SteelSizeTable*>(owner)->Load(store, "/no/such/SteelSize.xml");
  };
  return bound;
}

class ObjectTables : public ::testing::TestWithParam<BoundTable> {};

TEST_P(ObjectTables, EveryRowLoadsItsDefaultRoundTripsAndResets) {
  Halvex::Testing::WalkTable(GetParam(), {{"SleeveOuterDiameterSettings.Diameters", "25:65;50:100.5"},
                                          {"SteelSizeTable.HiddenSizes", "H-100x50|L-40x40"}});
}

INSTANTIATE_TEST_SUITE_P(
    SettingsObjects, ObjectTables,
    ::testing::Values(Bound<ShadingSettings>("ShadingSettings"), Bound<HiddenLineSettings>("HiddenLineSettings"),
                      AutoHiddenLine(), Bound<InterferenceSettings>("InterferenceSettings"),
                      Bound<PartsSearchSettings>("PartsSearchSettings"), Bound<SleeveSettings>("SleeveSettings"),
                      Bound<TextFormatSettings>("TextFormatSettings"),
                      Bound<MeasureStyleSettings>("MeasureStyleSettings"), Bound<OSnapSettings>("OSnapSettings"),
                      Bound<SleeveOuterDiameterSettings>("SleeveOuterDiameterSettings"), SteelSizes()),
    [](const auto& info) { return info.param.name; });

// The number of data members of an aggregate: the most initialisers a braced list takes.
struct AnyMember {
  template <class T>
  operator T() const;
};

template <class T, class... Members>
constexpr size_t MemberCount() {
  if constexpr (requires { T{Members{}..., AnyMember{}}; })
    return MemberCount<T, Members..., AnyMember>();
  else
    return sizeof...(Members);
}

// A member added to one of these objects without a row in its table fails here.
TEST(ObjectTables, EveryDataMemberHasARow) {
  EXPECT_EQ(MemberCount<ShadingSettings>(), ShadingSettings::Fields().Fields.size());
  EXPECT_EQ(MemberCount<HiddenLineSettings>(), HiddenLineSettings::Fields().Fields.size());
  EXPECT_EQ(MemberCount<AutoHiddenLineSettings>(), AutoHiddenLineSettings::Fields().Fields.size());
  EXPECT_EQ(MemberCount<InterferenceSettings>(), InterferenceSettings::Fields().Fields.size());
  EXPECT_EQ(MemberCount<PartsSearchSettings>(), PartsSearchSettings::Fields().Fields.size());
  EXPECT_EQ(MemberCount<SleeveSettings>(), SleeveSettings::Fields().Fields.size());
  EXPECT_EQ(MemberCount<TextFormatSettings>(), TextFormatSettings::Fields().Fields.size());
  EXPECT_EQ(MemberCount<MeasureStyleSettings>(), MeasureStyleSettings::Fields().Fields.size());
  EXPECT_EQ(MemberCount<OSnapSettings>(), OSnapSettings::Fields().Fields.size());
  EXPECT_EQ(MemberCount<SleeveOuterDiameterSettings>(), SleeveOuterDiameterSettings::Fields().Fields.size());
}

TEST(ObjectTables, AnUnknownAlphaModeLeavesTheFieldAndAnOutOfRangePenNumberToo) {
  SettingsProvider store;
  store.SetInt32("ShadingSettings.AlphaMode", 7);
  store.SetInt32("HiddenLineSettings.PenColor", 40000);
  ShadingSettings shading;
  shading.AlphaMode = ShadingSettings::AlphaModes::ScreenDoor;
  shading.Load(store);
  EXPECT_EQ(shading.AlphaMode, ShadingSettings::AlphaModes::ScreenDoor);
  HiddenLineSettings hidden;
  hidden.PenColor = 12;
  hidden.Load(store);
  EXPECT_EQ(hidden.PenColor, 12);
}

struct ParseCase {
  SettingType type;
  std::string text;
  std::optional<SettingRange> range;
  std::vector<SettingChoice> choices;
  std::optional<SettingValue> value;  // empty: refused
  std::string error;                  // part of the reason when refused
};

TEST(ParseSettingValue, ReadsByTheStoresRuleAndKeepsToRangeAndChoices) {
  const std::vector<SettingChoice> modes = {{0, "None"}, {1, "Blend"}, {2, "ScreenDoor"}};
  const std::vector<ParseCase> cases = {
      {SettingType::Boolean, "true", {}, {}, true, ""},
      {SettingType::Boolean, "False", {}, {}, false, ""},
      {SettingType::Boolean, "1", {}, {}, true, ""},
      {SettingType::Boolean, "yes", {}, {}, std::nullopt, "boolean"},
      {SettingType::Integer, "-12", {}, {}, int32_t{-12}, ""},
      {SettingType::Integer, "1.5", {}, {}, std::nullopt, "does not read as an integer"},
      {SettingType::Integer, "9", SettingRange{1, 5}, {}, std::nullopt, "is outside 1 to 5"},
      {SettingType::Integer, "5", SettingRange{1, 5}, {}, int32_t{5}, ""},
      {SettingType::Integer, "3", {}, {{0, "Arrow"}, {1, "Dot"}}, std::nullopt, "is none of 0 (Arrow), 1 (Dot)"},
      {SettingType::UnsignedInteger, "-1", {}, {}, std::nullopt, "unsigned"},
      {SettingType::UnsignedInteger, "17170688", {}, {}, uint32_t{17170688}, ""},
      {SettingType::PenNumber, "40000", SettingRange{-32768, 32767}, {}, std::nullopt, "outside -32768 to 32767"},
      {SettingType::Single, "1.5", {}, {}, 1.5f, ""},
      {SettingType::Single, "1", {}, {}, 1.0f, ""},
      {SettingType::Double, "0.5", {}, {}, 0.5, ""},
      {SettingType::Double, "1,5", {}, {}, std::nullopt, "does not read as a decimal"},
      {SettingType::Double, "nan", {}, {}, std::nullopt, "finite"},
      {SettingType::Double, "2.5", SettingRange{0, 2}, {}, std::nullopt, "is outside 0 to 2"},
      {SettingType::Choice, "2", {}, modes, int32_t{2}, ""},
      {SettingType::Choice, "Blend", {}, modes, int32_t{1}, ""},
      {SettingType::Choice, "7", {}, modes, std::nullopt, "is none of 0 (None), 1 (Blend), 2 (ScreenDoor)"},
      {SettingType::Text, "", {}, {}, std::string(), ""},
      {SettingType::Text, "any <text> & more", {}, {}, std::string("any <text> & more"), ""},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(std::string(SettingTypeName(c.type)) + " \"" + c.text + "\"");
    const ParsedSetting parsed = ParseSettingValue(c.type, c.text, c.range, c.choices);
    EXPECT_EQ(parsed.Value, c.value);
    if (!c.value) {
      EXPECT_NE(parsed.Error.find(c.error), std::string::npos) << parsed.Error;
    }
  }
}

TEST(FormatSettingValue, IsTheTextTheStoreWrites) {
  SettingsProvider store;
  store.SetBoolean("b", true);
  store.SetSingle("f", 1.25f);
  store.SetDouble("d", 0.785);
  store.SetInt32("i", -3);
  EXPECT_EQ(FormatSettingValue(true), store.Item("b"));
  EXPECT_EQ(FormatSettingValue(1.25f), store.Item("f"));
  EXPECT_EQ(FormatSettingValue(0.785), store.Item("d"));
  EXPECT_EQ(FormatSettingValue(int32_t{-3}), store.Item("i"));
}

}  // namespace
