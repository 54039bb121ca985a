// The application's settings objects that live in the local settings store: each one changed,
// gathered into the store by FromStatic, replaced by a new object and filled again by ToStatic.
// A row missing from either direction leaves the object as new.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LocalSettingsFixture.h"
#include "halvex/application/core/ReferenceData.h"
#include "halvex/application/settings/LocalSettingsData.h"

namespace Halvex::Application::Testing {
namespace {

// The std::function members hide the object's type, so cases for unrelated settings classes fit in
// one vector.
struct ObjectCase {
  const char* name;
  std::function<void()> change;     // changes the facade's object
  std::function<void()> renew;      // replaces its contents by a new object's
  std::function<bool()> isChanged;  // the facade's object equals the changed one
};

// T must be default-constructible, assignable and comparable with ==. The same change is applied
// to the live object and to a fresh one, so the expected value needs no second description.
template <class T>
ObjectCase Object(const char* name, std::shared_ptr<T> (*get)(), std::function<void(T&)> change) {
  ObjectCase c;
  c.name = name;
  // The lambdas keep the accessor and call it again each time, so they work on whatever object the
  // facade returns at that moment.
  c.change = [get, change] { change(*get()); };
  // Assigning through the pointer resets the contents but leaves the facade's object in place, so
  // other holders of the pointer see the reset too.
  c.renew = [get] { *get() = T{}; };
  // The whole object is compared: for Shading, the live one must equal a new ShadingSettings whose
  // Transparency is 7, so a stray change in another compared field fails as well.
  c.isChanged = [get, change] {
    T expected;
    change(expected);
    return *get() == expected;
  };
  return c;
}

// A change must give a value that differs from a new object's, or the check after renew fails. The
// type is named explicitly because it cannot be deduced from a generic lambda.
std::vector<ObjectCase> ObjectCases() {
  return {
      Object<Tools::ShadingSettings>("Shading", &ShadingSettings, [](auto& o) { o.Transparency = 7; }),
      Object<Tools::HiddenLineSettings>("HiddenLine", &HiddenLineSettings, [](auto& o) { o.ShowHiddenLines = false; }),
      Object<Tools::AutoHiddenLineSettings>("AroundViewAutoHiddenLine", &AroundViewAutoHiddenLineSettings,
                                            [](auto& o) { o.Enabled = true; }),
      Object<Tools::InterferenceSettings>("Interference", &InterferenceSettings, [](auto& o) { o.Clearance = 12.5; }),
      Object<Tools::PartsSearchSettings>("PartsSearch", &PartsSearchSettings, [](auto& o) { o.MatchWholeWord = true; }),
      Object<Tools::SleeveSettings>("Sleeve", &SleeveSettings, [](auto& o) { o.Material = "STPG"; }),
      Object<Tools::TextFormatSettings>("TextFormat", &TextFormatSettings, [](auto& o) { o.FontName = "Noto Sans"; }),
      Object<Tools::MeasureStyleSettings>("MeasureStyle", &MeasureStyleSettings, [](auto& o) { o.TextHeight = 4.5; }),
      Object<Tools::OSnapSettings>("OSnap", &OSnapSettings, [](auto& o) { o.MidPoint = false; }),
      Object<Tools::SleeveOuterDiameterSettings>("SleeveOuterDiameter", &SleeveOuterDiameterSettings,
                                                 [](auto& o) { o.Enabled = true; }),
  };
}

using SettingsObjectsTest = LocalSettingsTest;

// All objects are changed before the single FromStatic and renewed before the single ToStatic, so
// two objects that wrote to the same keys would disturb each other and show up here.
TEST_F(SettingsObjectsTest, EveryObjectGoesIntoTheStoreAndComesBack) {
  LocalSettingsData::Load();
  const std::vector<ObjectCase> cases = ObjectCases();
  for (const ObjectCase& c : cases) c.change();
  LocalSettingsData::FromStatic();
  for (const ObjectCase& c : cases) {
    c.renew();
    // Without this check, a renew that did nothing would let the final comparison pass even if
    // ToStatic restored nothing.
    ASSERT_FALSE(c.isChanged()) << c.name;
  }
  LocalSettingsData::ToStatic();
  for (const ObjectCase& c : cases) EXPECT_TRUE(c.isChanged()) << c.name;
}

TEST_F(SettingsObjectsTest, AroundViewSettingsUseTheirOwnKeyPrefix) {
  LocalSettingsData::Load();
  AroundViewAutoHiddenLineSettings()->Enabled = true;
  LocalSettingsData::FromStatic();
  const auto store = LocalSettingsData::Settings();
  // The fallback is false, so true can only come from a value stored under this exact key.
  EXPECT_TRUE(store->GetBoolean("AutoHiddenLine.AroundViewSettings.Enabled", false));
}

// The row is put in the installation folder before Load and never enters the store, so ToStatic
// must get it from the file.
TEST_F(SettingsObjectsTest, LightGaugeSteelTableIsReadFromTheInstallationOnEveryToStatic) {
  Tools::LightGaugeSteelSizeTable table;
  table.Sizes.push_back({"C", "C-100x50x20x2.3", 100, 50, 20, 2.3, 4.06});
  Put(Files(), "LightGaugeSteelSize.xml", table);
  LocalSettingsData::Load();
  LocalSettingsData::ToStatic();
  EXPECT_EQ(LightGaugeSteelSizeTable()->Sizes, table.Sizes);
}

}  // namespace
}  // namespace Halvex::Application::Testing
