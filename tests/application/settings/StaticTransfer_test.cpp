// ToStatic and FromStatic: the modes, the process-wide switches, the size table's maker type
// and the application's settings objects, to and from the local settings store.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LocalSettingsFixture.h"
#include "halvex/application/application/Lifecycle.h"
#include "halvex/application/core/UserFileReports.h"
#include "halvex/application/core/ReferenceData.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/application/settings/StaticSettings.h"
#include "halvex/math/Calc.h"
#include "halvex/tools/usersettings/FloorHeightSetting.h"

namespace Halvex::Application::Testing {
namespace {

// One row gives the stored flags that go in and the two modes that must come out. The name also
// becomes part of the test's name, where GoogleTest accepts just letters, digits and underscores
// and wants no duplicates.
struct ModeCase {
  const char* name;
  std::optional<bool> plan, electric;  // nullopt: key missing
  bool expectPlan, expectElectric;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class ModeTest : public LocalSettingsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeTest, PlanModeIsSetBeforeElectricMode) {
  const ModeCase& c = GetParam();
  // Load has to come first, since until then Settings() is null and there is no store to fill.
  LocalSettingsData::Load();
  auto store = LocalSettingsData::Settings();
  // A flag without a value is not written at all, so the row tests an absent key and not a stored
  // false.
  if (c.plan) store->SetBoolean("Application.PlanMode", *c.plan);
  if (c.electric) store->SetBoolean("Application.ElectricMode", *c.electric);
  // Each setter gets the opposite of the expected value. Electric mode is set last and so starts
  // out wrong in each row, which a ToStatic that did nothing could not put right.
  SetPlanMode(!c.expectPlan);
  SetElectricMode(!c.expectElectric);
  LocalSettingsData::ToStatic();
  EXPECT_EQ(PlanMode(), c.expectPlan);
  EXPECT_EQ(ElectricMode(), c.expectElectric);
}

// In the last row both keys are true, yet only electric mode comes out on. That holds because plan
// mode is applied first and electric mode, applied after it, has the last word.
INSTANTIATE_TEST_SUITE_P(Modes, ModeTest,
                         ::testing::Values(ModeCase{"Missing", std::nullopt, std::nullopt, false, false},
                                           ModeCase{"PlanOnly", true, false, true, false},
                                           ModeCase{"ElectricOnly", false, true, false, true},
                                           ModeCase{"BothElectricWins", true, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalSettingsTest, MissingKeysGiveTheirDefaults) {
  LocalSettingsData::Load();
  // The live values are first moved away from 2.0, true and "KYTEC". The checks then pass only if
  // ToStatic writes the default for an absent key, not if it skips the key.
  Math::Calc::PartsSettingAngle = 7.5;
  Tools::FloorHeightSetting::LookUp = false;
  SizeTable()->SetBusductMakerType("Other");
  LocalSettingsData::ToStatic();
  EXPECT_EQ(Math::Calc::PartsSettingAngle, 2.0);
  EXPECT_TRUE(Tools::FloorHeightSetting::LookUp);
  EXPECT_EQ(SizeTable()->BusductMakerType(), "KYTEC");
}

TEST_F(LocalSettingsTest, StoredValuesReachTheTargetsAndComeBack) {
  LocalSettingsData::Load();
  auto store = LocalSettingsData::Settings();
  // The stored values differ from the defaults, so falling back to a default cannot look like a
  // successful read.
  store->SetDouble("PartsSettingAngle", 4.25);
  store->SetBoolean("FloorHeightSetting.LookUp", false);
  store->SetString("StaticSettings.Tools.SizeTable.BusductMakerType", "Maker");
  LocalSettingsData::ToStatic();
  EXPECT_EQ(Math::Calc::PartsSettingAngle, 4.25);
  EXPECT_FALSE(Tools::FloorHeightSetting::LookUp);
  EXPECT_EQ(SizeTable()->BusductMakerType(), "Maker");

  // Changed live values are gathered back by FromStatic.
  Math::Calc::PartsSettingAngle = 1.5;
  Tools::FloorHeightSetting::LookUp = true;
  SizeTable()->SetBusductMakerType("Another");
  SetElectricMode(true);
  LocalSettingsData::FromStatic();
  // Each fallback passed to a getter differs from the expected value, for instance 0 against 1.5,
  // so a key that FromStatic failed to write shows up as a failure.
  EXPECT_EQ(store->GetDouble("PartsSettingAngle", 0), 1.5);
  EXPECT_TRUE(store->GetBoolean("FloorHeightSetting.LookUp", false));
  EXPECT_EQ(store->String("StaticSettings.Tools.SizeTable.BusductMakerType"), "Another");
  EXPECT_TRUE(store->GetBoolean("Application.ElectricMode", false));
  EXPECT_FALSE(store->GetBoolean("Application.PlanMode", true));
}

TEST_F(LocalSettingsTest, AValueXmlCannotCarryIsLeftOutAndReportedWhileTheRestIsWritten) {
  LocalSettingsData::Load();
  auto store = LocalSettingsData::Settings();
  store->SetString("StaticSettings.Tools.SizeTable.BusductMakerType", "Maker");
  // The literal is split because a hex escape takes in as many hex digits as follow it: "\x01er"
  // would be the character 0x1E and then "r". XML 1.0 has no way to hold U+0001.
  SizeTable()->SetBusductMakerType(std::string("Mak\x01") + "er");
  Math::Calc::PartsSettingAngle = 3.5;
  SetElectricMode(true);
  // Earlier failures may already be in the list, so the test checks that it grows by one and looks
  // at its last element.
  const size_t failedBefore = FailedSaves().size();
  EXPECT_NO_THROW(LocalSettingsData::FromStatic());
  // The value stored before stays in place when the new one is refused.
  EXPECT_EQ(store->String("StaticSettings.Tools.SizeTable.BusductMakerType"), "Maker");
  EXPECT_EQ(store->GetDouble("PartsSettingAngle", 0), 3.5);
  EXPECT_TRUE(store->GetBoolean("Application.ElectricMode", false));
  const std::vector<FailedSave> failed = FailedSaves();
  ASSERT_EQ(failed.size(), failedBefore + 1);
  EXPECT_NE(failed.back().Path.find("Settings.xml"), std::string::npos);
  EXPECT_NE(failed.back().Reason.find("BusductMakerType"), std::string::npos) << failed.back().Reason;
}

TEST_F(LocalSettingsTest, StaticSettingsRoundTripThroughTheStore) {
  LocalSettingsData::Load();
  const int32_t before = StaticSettings::UndoMaxCount;
  StaticSettings::UndoMaxCount = before + 17;
  LocalSettingsData::FromStatic();
  // The live value is put back before reading, so before + 17 can only have come from the store.
  StaticSettings::UndoMaxCount = before;
  LocalSettingsData::ToStatic();
  EXPECT_EQ(StaticSettings::UndoMaxCount, before + 17);
}

TEST_F(LocalSettingsTest, SteelSizeTableIsReadAgainOnEveryToStatic) {
  Tools::SteelSizeTable table;
  table.Sizes.push_back({"H", "H-100x100x6x8", 100, 100, 6, 8, 17.2});
  Put(Files(), "SteelSize(JIS).xml", table);
  LocalSettingsData::Load();
  LocalSettingsData::ToStatic();
  EXPECT_EQ(SteelSizeTable()->Sizes, table.Sizes);
  // The file now has two rows, but Load is not called again. A table kept from the first ToStatic
  // would still have one row and fail the comparison below.
  table.Sizes.push_back({"L", "L-50x50x6", 50, 50, 6, 6, 4.43});
  Put(Files(), "SteelSize(JIS).xml", table);
  LocalSettingsData::ToStatic();
  EXPECT_EQ(SteelSizeTable()->Sizes, table.Sizes);
}

TEST_F(LocalSettingsTest, TransfersBeforeLoadDoNothing) {
  // 9.0 is not the default of 2.0, so a ToStatic that applied defaults without a store would be
  // noticed. The last check shows that neither transfer creates the store.
  Math::Calc::PartsSettingAngle = 9.0;
  LocalSettingsData::ToStatic();
  LocalSettingsData::FromStatic();
  EXPECT_EQ(Math::Calc::PartsSettingAngle, 9.0);
  EXPECT_FALSE(LocalSettingsData::Settings());
}

}  // namespace
}  // namespace Halvex::Application::Testing
