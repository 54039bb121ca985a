// The settings objects kept in the local settings store: their keys, their defaults and the
// round trip through a store and its file.
#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <string>
#include <vector>

#include "halvex/tools/settings/SettingsProvider.h"
#include "halvex/tools/usersettings/AutoHiddenLineSettings.h"
#include "halvex/tools/usersettings/HiddenLineSettings.h"
#include "halvex/tools/usersettings/InterferenceSettings.h"
#include "halvex/tools/usersettings/MeasureStyleSettings.h"
#include "halvex/tools/usersettings/OSnapSettings.h"
#include "halvex/tools/usersettings/PartsSearchSettings.h"
#include "halvex/tools/usersettings/ShadingSettings.h"
#include "halvex/tools/usersettings/SleeveOuterDiameterSettings.h"
#include "halvex/tools/usersettings/SleeveSettings.h"
#include "halvex/tools/usersettings/SteelSizeTable.h"
#include "halvex/tools/usersettings/TextFormatSettings.h"
#include "support/TempDir.h"

namespace {

using namespace Halvex::Tools;

// Declared without a body, so a type listed in StoreTypes without its own specialization does not
// compile. Fill should give every field a valid value other than its default: a field left at its
// default would pass the round trip even if it was never saved. Keys must name every key that Save
// writes.
template <class T>
struct StoreSample;

template <>
struct StoreSample<ShadingSettings> {
  static void Fill(ShadingSettings& s) {
    s.AlphaMode = ShadingSettings::AlphaModes::ScreenDoor;
    s.Transparency = 35;
    s.ShowEdges = false;
    s.SmoothShading = false;
    s.LightIntensity = 1.25;
    // 0.1 has no exact binary form, unlike 1.25, so the stored text needs enough digits to read
    // back as an equal number.
    s.AmbientIntensity = 0.1;
  }
  static std::vector<std::string> Keys() {
    return {"ShadingSettings.AlphaMode", "ShadingSettings.Transparency", "ShadingSettings.ShowEdges",
            "ShadingSettings.SmoothShading", "ShadingSettings.LightIntensity", "ShadingSettings.AmbientIntensity"};
  }
};
template <>
struct StoreSample<HiddenLineSettings> {
  static void Fill(HiddenLineSettings& s) {
    s.ShowHiddenLines = false;
    s.PenPattern = 1;
    // A negative value inside the signed sixteen-bit range. It has the same low sixteen bits as
    // 40000, since 40000 - 65536 = -25536, but 40000 itself is not accepted on loading.
    s.PenColor = -25536;
    s.Gap = 0.5;
    s.HideInsulation = true;
  }
  static std::vector<std::string> Keys() {
    return {"HiddenLineSettings.ShowHiddenLines", "HiddenLineSettings.PenPattern", "HiddenLineSettings.PenColor",
            "HiddenLineSettings.Gap", "HiddenLineSettings.HideInsulation"};
  }
};
template <>
struct StoreSample<InterferenceSettings> {
  static void Fill(InterferenceSettings& s) {
    s.Clearance = 12.5;
    s.IncludeInsulation = false;
    s.CheckPipe = false;
    s.CheckDuct = false;
    s.CheckCableTray = false;
    s.CheckArchitecture = true;
    s.IgnoreSameSystem = true;
  }
  static std::vector<std::string> Keys() {
    return {"InterferenceSettings.Clearance", "InterferenceSettings.IncludeInsulation",
            "InterferenceSettings.CheckPipe", "InterferenceSettings.CheckDuct", "InterferenceSettings.CheckCableTray",
            "InterferenceSettings.CheckArchitecture", "InterferenceSettings.IgnoreSameSystem"};
  }
};
template <>
struct StoreSample<PartsSearchSettings> {
  static void Fill(PartsSearchSettings& s) {
    // Quotes, angle brackets and an ampersand have to be escaped in XML, and the degree sign is
    // outside ASCII, so this text tests the file's escaping and encoding as well as the store.
    s.LastKeyword = "elbow 90° \"long\" <a&b>";
    s.MatchWholeWord = true;
    s.SearchSubFolders = false;
    s.SearchUserParts = false;
    s.MaxResults = 20;
  }
  static std::vector<std::string> Keys() {
    return {"PartsSearchSettings.LastKeyword", "PartsSearchSettings.MatchWholeWord",
            "PartsSearchSettings.SearchSubFolders", "PartsSearchSettings.SearchUserParts",
            "PartsSearchSettings.MaxResults"};
  }
};
template <>
struct StoreSample<SleeveSettings> {
  static void Fill(SleeveSettings& s) {
    // Material is a text field, so the unreadable-value test below needs its own line for it; the
    // numbers and the flag in this type keep their values there.
    s.Material = "VU";
    s.Clearance = 30;
    s.IncludeInsulation = false;
    s.ProtrusionLength = 10;
    s.RoundUpStep = 10;
  }
  static std::vector<std::string> Keys() {
    return {"SleeveSettings.Material", "SleeveSettings.Clearance", "SleeveSettings.IncludeInsulation",
            "SleeveSettings.ProtrusionLength", "SleeveSettings.RoundUpStep"};
  }
};
template <>
struct StoreSample<TextFormatSettings> {
  static void Fill(TextFormatSettings& s) {
    s.FontName = "Arial";
    s.Height = 5;
    s.WidthFactor = 0.8;
    s.Spacing = 0.2;
    s.DecimalPlaces = 2;
  }
  static std::vector<std::string> Keys() {
    return {"TextFormatSettings.FontName", "TextFormatSettings.Height", "TextFormatSettings.WidthFactor",
            "TextFormatSettings.Spacing", "TextFormatSettings.DecimalPlaces"};
  }
};
template <>
struct StoreSample<MeasureStyleSettings> {
  static void Fill(MeasureStyleSettings& s) {
    s.TextHeight = 3;
    s.ArrowSize = 3;
    s.ArrowType = 2;
    s.ExtensionLineOffset = 2;
    s.DecimalPlaces = 1;
    s.ShowUnit = true;
  }
  static std::vector<std::string> Keys() {
    return {"MeasureStyleSettings.TextHeight", "MeasureStyleSettings.ArrowSize", "MeasureStyleSettings.ArrowType",
            "MeasureStyleSettings.ExtensionLineOffset", "MeasureStyleSettings.DecimalPlaces",
            "MeasureStyleSettings.ShowUnit"};
  }
};
template <>
struct StoreSample<OSnapSettings> {
  static void Fill(OSnapSettings& s) {
    s.EndPoint = false;
    s.MidPoint = false;
    s.Center = false;
    s.Intersection = false;
    s.Perpendicular = true;
    s.Nearest = true;
    s.Connector = false;
    s.Aperture = 4;
  }
  static std::vector<std::string> Keys() {
    return {"OSnapSettings.EndPoint", "OSnapSettings.MidPoint", "OSnapSettings.Center", "OSnapSettings.Intersection",
            "OSnapSettings.Perpendicular", "OSnapSettings.Nearest", "OSnapSettings.Connector",
            "OSnapSettings.Aperture"};
  }
};
template <>
struct StoreSample<SleeveOuterDiameterSettings> {
  static void Fill(SleeveOuterDiameterSettings& s) {
    s.Enabled = true;
    // Two entries, one with a fraction, so the round trip covers both the splitting of the list
    // and decimal diameters.
    s.Diameters = {{25, 65}, {50, 100.5}};
  }
  static std::vector<std::string> Keys() {
    // The whole list is stored as one text under a single key, so the number of keys does not grow
    // with the number of diameters.
    return {"SleeveOuterDiameterSettings.Enabled", "SleeveOuterDiameterSettings.Diameters"};
  }
};

template <class T>
class StoreBackedSettings : public ::testing::Test {};

using StoreTypes = ::testing::Types<ShadingSettings, HiddenLineSettings, InterferenceSettings, PartsSearchSettings,
                                    SleeveSettings, TextFormatSettings, MeasureStyleSettings, OSnapSettings,
                                    SleeveOuterDiameterSettings>;
// To cover another type, add it to StoreTypes and give it a StoreSample specialization; the four
// typed tests below then run on it unchanged.
TYPED_TEST_SUITE(StoreBackedSettings, StoreTypes);

TYPED_TEST(StoreBackedSettings, SaveWritesExactlyItsOwnKeys) {
  SettingsProvider store;
  // A foreign key that must still be there afterwards, so Save may not empty the store before
  // writing.
  store.SetString("Other.Key", "kept");
  TypeParam settings;
  StoreSample<TypeParam>::Fill(settings);
  settings.Save(store);
  std::vector<std::string> keys = store.Keys();
  std::vector<std::string> expected = StoreSample<TypeParam>::Keys();
  expected.push_back("Other.Key");
  // Both lists are sorted because only the set of keys matters, not the order in which the store
  // returns them. A missing key and an extra one both fail the comparison.
  std::sort(keys.begin(), keys.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(keys, expected);
}

TYPED_TEST(StoreBackedSettings, RoundTripThroughStoreAndFile) {
  Halvex::Testing::TempDir dir;
  TypeParam saved;
  StoreSample<TypeParam>::Fill(saved);
  // If the sample equalled the defaults, the final comparison would pass even when nothing was
  // loaded, so the test stops here.
  ASSERT_FALSE(saved == TypeParam());
  SettingsProvider store;
  saved.Save(store);
  const std::string path = dir.File("Settings.xml");
  ASSERT_TRUE(store.Save(path));
  // A second provider reads the file, so nothing can come from the memory of the first one. The
  // result depends on the text form of each field and on the file format.
  SettingsProvider reread;
  ASSERT_TRUE(reread.Load(path));
  TypeParam loaded;
  loaded.Load(reread);
  EXPECT_TRUE(loaded == saved);
}

TYPED_TEST(StoreBackedSettings, EmptyStoreGivesTheDefaults) {
  SettingsProvider store;
  TypeParam settings;
  settings.Load(store);
  EXPECT_TRUE(settings == TypeParam());
  // Load must only read: writing the defaults back for missing keys would make the count rise
  // above zero.
  EXPECT_EQ(store.Count(), 0u);
}

TYPED_TEST(StoreBackedSettings, UnreadableValuesKeepTheFieldsAsTheyAre) {
  SettingsProvider store;
  for (const std::string& key : StoreSample<TypeParam>::Keys()) store.SetString(key, "not a value");
  TypeParam settings;
  // Starts from the sample rather than the defaults, so a Load that resets a field when its text
  // cannot be read would be noticed.
  StoreSample<TypeParam>::Fill(settings);
  TypeParam expected = settings;
  settings.Load(store);
  // Text fields take any text; every other field keeps its value.
  if constexpr (std::is_same_v<TypeParam, PartsSearchSettings>) expected.LastKeyword = "not a value";
  // These branches need if constexpr: with a plain if, every type in the list would have to have
  // LastKeyword, Material and FontName for the template to compile.
  if constexpr (std::is_same_v<TypeParam, SleeveSettings>) expected.Material = "not a value";
  if constexpr (std::is_same_v<TypeParam, TextFormatSettings>) expected.FontName = "not a value";
  EXPECT_TRUE(settings == expected);
}

struct ShadingModeCase {
  const char* stored;
  ShadingSettings::AlphaModes expected;
};
void PrintTo(const ShadingModeCase& c, std::ostream* os) { *os << c.stored; }

class ShadingAlphaMode : public ::testing::TestWithParam<ShadingModeCase> {};

// The settings start at Blend, so a stored "3" or "-1" leaves Blend in place. The mode is neither
// clamped to the nearest known one, which would give ScreenDoor or None, nor cast unchecked.
TEST_P(ShadingAlphaMode, OnlyKnownModesAreTaken) {
  SettingsProvider store;
  store.SetString("ShadingSettings.AlphaMode", GetParam().stored);
  ShadingSettings settings;  // Blend
  settings.Load(store);
  EXPECT_EQ(settings.AlphaMode, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, ShadingAlphaMode,
                         ::testing::Values(ShadingModeCase{"0", ShadingSettings::AlphaModes::None},
                                           ShadingModeCase{"1", ShadingSettings::AlphaModes::Blend},
                                           ShadingModeCase{"2", ShadingSettings::AlphaModes::ScreenDoor},
                                           ShadingModeCase{"3", ShadingSettings::AlphaModes::Blend},
                                           ShadingModeCase{"-1", ShadingSettings::AlphaModes::Blend}));

// The mode is stored as its number, so renumbering the enumerators would change the meaning of
// settings already saved.
TEST(ShadingAlphaModes, ValueZeroIsNone) { EXPECT_EQ(static_cast<int32_t>(ShadingSettings::AlphaModes::None), 0); }

// 40000 is above 32767, the largest signed sixteen-bit value, and must be dropped rather than
// wrapped to -25536, so PenColor stays 0. -32768 is the lowest value that fits and is taken, which
// shows that the limit itself is included.
TEST(HiddenLineSettings, PenNumbersOutsideSixteenBitsAreNotTaken) {
  SettingsProvider store;
  store.SetInt32("HiddenLineSettings.PenColor", 40000);
  store.SetInt32("HiddenLineSettings.PenPattern", -32768);
  HiddenLineSettings settings;
  settings.Load(store);
  EXPECT_EQ(settings.PenColor, 0);
  EXPECT_EQ(settings.PenPattern, -32768);
}

TEST(SleeveOuterDiameterSettings, MalformedListKeepsTheDiameters) {
  // One bad entry refuses the whole list: "25:65;x:1" begins with a good pair, yet that pair is
  // not taken either. A semicolon at the end counts as malformed too, because an empty entry
  // follows it.
  for (const char* text : {"25", "25:", ":65", "25:65;", "25:65;x:1", "25;65"}) {
    SettingsProvider store;
    store.SetString("SleeveOuterDiameterSettings.Diameters", text);
    SleeveOuterDiameterSettings settings;
    // This pair occurs in none of the texts, so a partly read list such as 25:65 could not be
    // mistaken for the kept one.
    settings.Diameters = {{15, 40}};
    settings.Load(store);
    EXPECT_EQ(settings.Diameters, (std::vector<SleeveOuterDiameter>{{15, 40}})) << text;
  }
  SettingsProvider store;
  store.SetString("SleeveOuterDiameterSettings.Diameters", "");
  SleeveOuterDiameterSettings settings;
  settings.Diameters = {{15, 40}};
  settings.Load(store);
  EXPECT_TRUE(settings.Diameters.empty()) << "an empty list is a list";
}

TEST(SleeveOuterDiameterSettings, LookupOnlyWhenEnabled) {
  SleeveOuterDiameterSettings settings;
  settings.Diameters = {{25, 65}};
  EXPECT_FALSE(settings.OuterDiameterFor(25));
  settings.Enabled = true;
  EXPECT_EQ(settings.OuterDiameterFor(25), 65);
  // A size that is not in the list gives no result, even when the lookup is enabled; the entry for
  // 25 is not used as a near match for 32.
  EXPECT_FALSE(settings.OuterDiameterFor(32));
}

TEST(AutoHiddenLineSettings, KeysCarryThePrefixAndDefaultsSurviveAStoreWithoutKeys) {
  const std::string prefix = "AutoHiddenLine.AroundViewSettings.";
  AutoHiddenLineSettings around;
  around.SetDefaultForAroundView();
  // The around-view values must differ from the constructed ones, or the next check could not tell
  // a Load that keeps its fields from one that resets them.
  ASSERT_FALSE(around == AutoHiddenLineSettings());
  AutoHiddenLineSettings loaded = around;
  SettingsProvider empty;
  loaded.Load(empty, prefix);
  EXPECT_TRUE(loaded == around);

  SettingsProvider store;
  around.Gap = 7.5;
  around.Save(store, prefix);
  // Searching backwards from position 0 can match only at the start, so this is a test that the
  // key begins with the prefix.
  for (const std::string& key : store.Keys()) EXPECT_EQ(key.rfind(prefix, 0), 0u) << key;
  // The count is fixed, so adding or removing a saved field means changing this number as well.
  EXPECT_EQ(store.Count(), 7u);
  EXPECT_TRUE(store.ContainsKey(prefix + "Enabled"));
  AutoHiddenLineSettings plain;
  plain.Load(store, prefix);
  EXPECT_TRUE(plain == around);
  AutoHiddenLineSettings other;
  // The store holds keys under another prefix only, so nothing may be found and the constructed
  // values stay. This keeps views that share one store apart.
  other.Load(store, "AutoHiddenLine.PlanSettings.");
  EXPECT_TRUE(other == AutoHiddenLineSettings());
}

constexpr char kSteelTable[] = R"(<?xml version="1.0"?>
<SteelSizeTable format="1">
  <Size type="H" name="H-100x100x6x8" height="100" width="100" web="6" flange="8" weight="16.9"/>
  <Size type="L" name="L-50x50x6" height="50" width="50" web="6" flange="6" weight="4.43"/>
</SteelSizeTable>)";

TEST(SteelSizeTable, LoadsTheTableFileAndTheChoicesFromTheStore) {
  Halvex::Testing::TempDir dir;
  const std::string path = dir.Write("SteelSize(JIS).xml", kSteelTable);
  SettingsProvider store;
  store.SetString("SteelSizeTable.DefaultType", "L");
  store.SetString("SteelSizeTable.DefaultSize", "L-50x50x6");
  // Names are separated by "|". H-9 is not in the table file, and the load still succeeds, so
  // hidden names need not match a row.
  store.SetString("SteelSizeTable.HiddenSizes", "H-100x100x6x8|H-9");
  SteelSizeTable table;
  ASSERT_TRUE(table.Load(store, path));
  ASSERT_EQ(table.Sizes.size(), 2u);
  // Find returns a pointer that may be null, so the test has to stop here before the next line
  // follows it.
  ASSERT_NE(table.Find("L-50x50x6"), nullptr);
  EXPECT_DOUBLE_EQ(table.Find("L-50x50x6")->WeightPerMeter, 4.43);
  EXPECT_EQ(table.DefaultType, "L");
  EXPECT_EQ(table.DefaultSize, "L-50x50x6");
  EXPECT_TRUE(table.IsHidden("H-100x100x6x8"));
  EXPECT_FALSE(table.IsHidden("L-50x50x6"));

  SettingsProvider saved;
  table.Save(saved);
  SteelSizeTable again;
  // The second table gets the saved store and the same file, so it needs both sources to equal the
  // first one.
  EXPECT_TRUE(again.Load(saved, path));
  EXPECT_TRUE(again == table);
}

TEST(SteelSizeTable, MissingFileStillReadsTheChoicesAndKeepsTheTable) {
  SettingsProvider store;
  store.SetString("SteelSizeTable.DefaultSize", "H-1");
  SteelSizeTable table;
  table.Sizes = {{"H", "H-1", 1, 1, 1, 1, 1}};
  // False reports the unreadable file only. The choices from the store are applied all the same
  // and the existing row is kept, so a caller must not take false to mean that nothing changed.
  EXPECT_FALSE(table.Load(store, "/nonexistent/SteelSize(JIS).xml"));
  EXPECT_EQ(table.Sizes.size(), 1u);
  EXPECT_EQ(table.DefaultSize, "H-1");
  EXPECT_EQ(table.DefaultType, "H");  // missing key: unchanged
  SettingsProvider empty;
  // Set after the first load so that the second one, with an empty store, has something to lose; a
  // missing key must leave the list as it is.
  table.HiddenSizes = {"A"};
  table.Load(empty, "/nonexistent");
  EXPECT_EQ(table.HiddenSizes, std::vector<std::string>{"A"});
}

}  // namespace
