// The display and shading colour tables: which source they follow, the brightness, the grey
// shading entry, and that both tables keep their identity across every refresh.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/core/FacadeState.h"
#include "halvex/application/images/ColorSettings.h"
#include "halvex/tools/reference/Colors.h"
#include "halvex/tools/settings/SettingsProvider.h"

namespace {

using Halvex::Application::ColorSettings;
using Halvex::Tools::Color;
using Halvex::Tools::Colors;
using Halvex::Tools::SettingsProvider;

// Entry 7 of the shading table is compared with this exact opaque value, never with a
// brightness-adjusted one, so the colour must match in alpha as well as in red, green and blue.
constexpr Color grey = Color::FromRgb(127, 127, 127);

// Indices start at 1, so the first colour becomes entry 1 named "c1" and the seventh becomes entry
// 7, the one the shading table treats specially. A table needs at least seven colours before the
// grey rule has an entry to act on.
std::shared_ptr<Colors> MakeTable(const std::vector<Color>& colors) {
  auto table = std::make_shared<Colors>();
  for (size_t i = 0; i < colors.size(); ++i) table->SetItem(static_cast<int32_t>(i + 1), colors[i], "c" + std::to_string(i + 1));
  return table;
}

// Every entry of actual is the entry of source with the brightness applied, and no others.
void ExpectDerived(const Colors& source, int32_t brightness, const Colors& actual, bool skipShadingGrey = false) {
  // Equal counts together with finding each source index below prove that actual holds no extra
  // entries. The ASSERT macros leave only this helper, so the calling test carries on with its
  // next line after a failure here.
  ASSERT_EQ(actual.Count(), source.Count());
  for (const auto& entry : source.Items()) {
    const auto derived = actual.Item(entry->Index);
    ASSERT_NE(derived, nullptr) << "entry " << entry->Index;
    // The skip comes after the null check, so the grey entry must still exist under its index. Its
    // colour and its name are not compared; callers that pass true and care about the colour check
    // entry 7 themselves.
    if (skipShadingGrey && entry->Index == ColorSettings::ShadingGreyIndex) continue;
    EXPECT_EQ(derived->Color, Colors::ApplyBrightness(entry->Color, brightness)) << "entry " << entry->Index;
    EXPECT_EQ(derived->Name, entry->Name);
  }
}

class ColorSettingsTest : public ::testing::Test {
 protected:
  // Runs before each test and swaps the application's source tables, but it does not reset what
  // ColorSettings already holds. Tables derived earlier in the same process keep their old
  // contents until Load or SetBlackBack refreshes them.
  void SetUp() override {
    // Entry 7 is deliberately not grey in either table.
    normal = MakeTable({Color::FromRgb(200, 0, 0), Color::FromRgb(0, 200, 0), Color::FromRgb(0, 0, 200),
                        Color::FromRgb(10, 20, 30), Color::FromRgb(40, 50, 60), Color::FromRgb(70, 80, 90),
                        Color::FromRgb(255, 255, 0), Color::FromRgb(1, 2, 3)});
    // Both tables have eight entries and the same generated names, so only the colours show which
    // source was used. They differ at every index: entry 1 is (200, 0, 0) in the normal table and
    // (255, 100, 100) here.
    blackBack = MakeTable({Color::FromRgb(255, 100, 100), Color::FromRgb(100, 255, 100), Color::FromRgb(100, 100, 255),
                           Color::FromRgb(250, 240, 230), Color::FromRgb(220, 210, 200), Color::FromRgb(190, 180, 170),
                           Color::FromRgb(0, 255, 255), Color::FromRgb(160, 150, 140)});
    auto& facade = Halvex::Application::Detail::FacadeState();
    facade.colors = normal;
    facade.blackBackColors = blackBack;
  }

  // Builds a provider holding just the three keys, each through its typed setter. The strings have
  // to match the ones Load reads, because a key it does not find silently gives the default.
  static SettingsProvider Store(bool back, int32_t display, int32_t shading) {
    SettingsProvider settings;
    settings.SetBoolean("ColorSettings.BlackBack", back);
    settings.SetInt32("ColorSettings.DisplayBrightness", display);
    settings.SetInt32("ColorSettings.ShadingBrightness", shading);
    return settings;
  }

  // These share ownership with the facade state, so changing an entry through normal changes the
  // source that ColorSettings will read at its next refresh. A test that assigns a new table to
  // the facade breaks that link, and normal then refers to the replaced table.
  std::shared_ptr<Colors> normal;
  std::shared_ptr<Colors> blackBack;
};

struct LoadCase {
  const char* name;
  bool blackBack;
  int32_t displayBrightness;
  int32_t shadingBrightness;
};

// The rows run one after another against the same static settings, so each Load must also undo the
// row before it. "brighter display", for example, follows a black background row and must return
// to the normal table.
const LoadCase loadCases[] = {
    {"defaults", false, 0, 0},
    {"black background", true, 0, 0},
    {"brighter display", false, 40, 0},
    {"darker shading", false, 0, -60},
    {"both on black", true, -25, 75},
};

TEST_F(ColorSettingsTest, LoadReadsTheKeysAndDerivesBothTables) {
  for (const LoadCase& c : loadCases) {
    SCOPED_TRACE(c.name);
    ColorSettings::Load(Store(c.blackBack, c.displayBrightness, c.shadingBrightness));
    EXPECT_EQ(ColorSettings::BlackBack(), c.blackBack);
    EXPECT_EQ(ColorSettings::DisplayBrightness(), c.displayBrightness);
    EXPECT_EQ(ColorSettings::ShadingBrightness(), c.shadingBrightness);
    // The display table follows the background; the shading table always the normal table.
    ExpectDerived(c.blackBack ? *blackBack : *normal, c.displayBrightness, *ColorSettings::DisplayColors());
    // Entry 7 is left out here because its source is yellow, (255, 255, 0), while the table must
    // show grey. The next line checks it, including in the rows with shading brightness -60 and
    // 75, where the grey must stay unadjusted.
    ExpectDerived(*normal, c.shadingBrightness, *ColorSettings::ShadingColors(), true);
    EXPECT_EQ(ColorSettings::ShadingColors()->Item(7)->Color, grey);
  }
}

TEST_F(ColorSettingsTest, MissingKeysTakeTheirDefaults) {
  // Gives all three settings non-default values first. Without this, the checks below could pass
  // on values that had merely never been set, even if the second Load ignored missing keys.
  ColorSettings::Load(Store(true, 30, 30));
  ColorSettings::Load(SettingsProvider());
  EXPECT_FALSE(ColorSettings::BlackBack());
  EXPECT_EQ(ColorSettings::DisplayBrightness(), 0);
  EXPECT_EQ(ColorSettings::ShadingBrightness(), 0);
  ExpectDerived(*normal, 0, *ColorSettings::DisplayColors());
}

TEST_F(ColorSettingsTest, ValuesThatDoNotParseTakeTheirDefaults) {
  // SetString stores plain text under keys that Load reads as a boolean and as integers. Load must
  // not throw on such text; the setting takes the same default as when its key is missing.
  SettingsProvider settings;
  settings.SetString("ColorSettings.BlackBack", "perhaps");
  settings.SetString("ColorSettings.DisplayBrightness", "bright");
  settings.SetString("ColorSettings.ShadingBrightness", "");
  ColorSettings::Load(settings);
  EXPECT_FALSE(ColorSettings::BlackBack());
  EXPECT_EQ(ColorSettings::DisplayBrightness(), 0);
  EXPECT_EQ(ColorSettings::ShadingBrightness(), 0);
}

TEST_F(ColorSettingsTest, SaveWritesTheThreeKeysInOrder) {
  ColorSettings::Load(Store(true, -15, 35));
  SettingsProvider target;
  ColorSettings::Save(target);
  // Comparing the whole key list fixes the order and also rules out any further key being written.
  EXPECT_EQ(target.Keys(), (std::vector<std::string>{"ColorSettings.BlackBack", "ColorSettings.DisplayBrightness",
                                                     "ColorSettings.ShadingBrightness"}));
  // The fallbacks passed here, false and 0, differ from the expected values, so a key that was not
  // written cannot pass unnoticed.
  EXPECT_TRUE(target.GetBoolean("ColorSettings.BlackBack", false));
  EXPECT_EQ(target.GetInt32("ColorSettings.DisplayBrightness", 0), -15);
  EXPECT_EQ(target.GetInt32("ColorSettings.ShadingBrightness", 0), 35);
}

TEST_F(ColorSettingsTest, SaveKeepsTheFlagSetBySetBlackBack) {
  ColorSettings::SetBlackBack(true);
  SettingsProvider target;
  // The target starts with the opposite value, so Save has to overwrite an existing key, and the
  // flag has to come from SetBlackBack since no Load takes place.
  target.SetBoolean("ColorSettings.BlackBack", false);
  ColorSettings::Save(target);
  EXPECT_TRUE(target.GetBoolean("ColorSettings.BlackBack", false));
}

TEST_F(ColorSettingsTest, SetBlackBackRefreshesTheDisplayTableInPlaceAndLeavesShadingAlone) {
  ColorSettings::Load(Store(false, 20, 10));
  const std::shared_ptr<Colors> display = ColorSettings::DisplayColors();
  const std::shared_ptr<Colors> shading = ColorSettings::ShadingColors();
  // Holds the entry object itself, not just the table, because code that kept a pointer to a
  // single entry must see the new colour after a refresh.
  const std::shared_ptr<Halvex::Tools::ColorItem> firstEntry = display->Item(1);
  const Colors shadingBefore = *shading;

  ColorSettings::SetBlackBack(true);
  EXPECT_TRUE(ColorSettings::BlackBack());
  EXPECT_EQ(ColorSettings::DisplayColors(), display);
  // The brightness of 20 from Load still applies after the switch: entry 1 is now (255, 100, 100)
  // brightened by 20 instead of (200, 0, 0) brightened by 20.
  ExpectDerived(*blackBack, 20, *display);
  EXPECT_EQ(display->Item(1), firstEntry) << "entry objects survive the refresh";
  EXPECT_EQ(ColorSettings::ShadingColors(), shading);
  EXPECT_EQ(*shading, shadingBefore);

  ColorSettings::SetBlackBack(false);
  EXPECT_EQ(ColorSettings::DisplayColors(), display);
  ExpectDerived(*normal, 20, *display);
}

TEST_F(ColorSettingsTest, LoadRefreshesTheTablesHandedOutEarlier) {
  const std::shared_ptr<Colors> display = ColorSettings::DisplayColors();
  const std::shared_ptr<Colors> shading = ColorSettings::ShadingColors();
  // The application's tables are replaced by new objects, as a new Application::Load does.
  auto& facade = Halvex::Application::Detail::FacadeState();
  // The new sources have two entries and one entry, against eight in the fixture's tables. The
  // refresh must therefore look up the facade's current pointers and also drop entries the new
  // source lacks.
  facade.colors = MakeTable({Color::FromRgb(9, 9, 9), Color::FromRgb(8, 8, 8)});
  facade.blackBackColors = MakeTable({Color::FromRgb(7, 7, 7)});

  ColorSettings::Load(Store(true, 0, 50));
  EXPECT_EQ(ColorSettings::DisplayColors(), display);
  EXPECT_EQ(ColorSettings::ShadingColors(), shading);
  ExpectDerived(*facade.blackBackColors, 0, *display);
  // No skip is needed for the grey entry, because a source with two entries has no entry 7.
  ExpectDerived(*facade.colors, 50, *shading);
}

TEST_F(ColorSettingsTest, FirstReadCreatesButASecondReadDoesNotRefresh) {
  // This must be the first read of the display table in the process. A table created earlier would
  // be returned as it stood, without being derived from this fixture's colours.
  const std::shared_ptr<Colors> display = ColorSettings::DisplayColors();
  ExpectDerived(*normal, 0, *display);
  // Changes the source in place. A plain read returns the existing table, so entry 1 still shows
  // (200, 0, 0) until a Load or SetBlackBack derives it again.
  normal->SetItem(1, Color::FromRgb(1, 1, 1));
  EXPECT_EQ(ColorSettings::DisplayColors(), display);
  EXPECT_EQ(display->Item(1)->Color, Color::FromRgb(200, 0, 0));
}

TEST_F(ColorSettingsTest, FirstReadOfTheShadingTablePaintsEntrySevenGrey) {
  const std::shared_ptr<Colors> shading = ColorSettings::ShadingColors();
  EXPECT_EQ(shading->Item(7)->Color, grey);
  ExpectDerived(*normal, 0, *shading, true);
  // The application's own table is not touched.
  EXPECT_EQ(normal->Item(7)->Color, Color::FromRgb(255, 255, 0));
}

TEST_F(ColorSettingsTest, EntrySevenIsGreyAfterEveryLoadWhateverTheSourceAndBrightness) {
  // The third colour has alpha 0, so a grey that took over its source's alpha would fail the
  // comparison with the opaque grey.
  const Color sources[] = {Color::FromRgb(0, 0, 0), Color::FromRgb(255, 255, 255), Color::FromArgb(0, 12, 34, 56)};
  const int32_t brightnesses[] = {0, 100, -100, 37};
  for (const Color source : sources) {
    for (const int32_t brightness : brightnesses) {
      // The source has to change before Load, since a change to it reaches the derived tables only
      // through a refresh.
      normal->SetItem(7, source);
      ColorSettings::Load(Store(false, 0, brightness));
      EXPECT_EQ(ColorSettings::ShadingColors()->Item(7)->Color, grey) << source.Argb << " at " << brightness;
      // The display table keeps the real entry 7.
      EXPECT_EQ(ColorSettings::DisplayColors()->Item(7)->Color, Colors::ApplyBrightness(source, 0));
    }
  }
}

TEST_F(ColorSettingsTest, ShadingTableWithoutEntrySevenGetsNoExtraEntry) {
  // Painting the grey must replace an existing entry and never add one; otherwise this table of
  // two would grow to three.
  Halvex::Application::Detail::FacadeState().colors = MakeTable({Color::FromRgb(1, 1, 1), Color::FromRgb(2, 2, 2)});
  ColorSettings::Load(SettingsProvider());
  EXPECT_EQ(ColorSettings::ShadingColors()->Count(), 2u);
  EXPECT_FALSE(ColorSettings::ShadingColors()->IsEnableIndex(7));
}

// Uses no fixture, so the sources can be null. The empty counts also need a process in which
// neither derived table has been created yet.
TEST(ColorSettingsBeforeApplicationLoad, TablesStartEmptyAndFillInOnTheNextLoad) {
  auto& facade = Halvex::Application::Detail::FacadeState();
  facade.colors = nullptr;
  facade.blackBackColors = nullptr;
  const std::shared_ptr<Colors> display = ColorSettings::DisplayColors();
  const std::shared_ptr<Colors> shading = ColorSettings::ShadingColors();
  ASSERT_NE(display, nullptr);
  ASSERT_NE(shading, nullptr);
  EXPECT_EQ(display->Count(), 0u);
  EXPECT_EQ(shading->Count(), 0u);

  // Seven entries are the fewest that give the shading table an entry 7 to paint. The pointers
  // taken while the sources were null must now show these colours.
  facade.colors = MakeTable({Color::FromRgb(3, 3, 3), Color::FromRgb(4, 4, 4), Color::FromRgb(5, 5, 5),
                             Color::FromRgb(6, 6, 6), Color::FromRgb(7, 7, 7), Color::FromRgb(8, 8, 8),
                             Color::FromRgb(9, 9, 9)});
  ColorSettings::Load(SettingsProvider());
  EXPECT_EQ(ColorSettings::DisplayColors(), display);
  EXPECT_EQ(ColorSettings::ShadingColors(), shading);
  ExpectDerived(*facade.colors, 0, *display);
  EXPECT_EQ(shading->Item(7)->Color, grey);
}

TEST(ColorSettingsBeforeApplicationLoad, BlackBackgroundWithoutItsTableGivesAnEmptyDisplayTable) {
  auto& facade = Halvex::Application::Detail::FacadeState();
  facade.colors = MakeTable({Color::FromRgb(3, 3, 3)});
  facade.blackBackColors = nullptr;
  const std::shared_ptr<Colors> display = ColorSettings::DisplayColors();
  EXPECT_EQ(display->Count(), 1u);
  // The display table held one entry from the normal source. With no black background table it
  // must be emptied in place, neither keeping that entry nor falling back to the normal colours.
  ColorSettings::SetBlackBack(true);
  EXPECT_EQ(ColorSettings::DisplayColors(), display);
  EXPECT_EQ(display->Count(), 0u);
}

}  // namespace
