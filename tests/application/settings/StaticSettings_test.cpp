// What is particular to StaticSettings: the overwrite-backup default, the old key that is no
// longer read, pen colour numbers cut to signed 16 bits, enumerations, unstored fields.

#include <gtest/gtest.h>

#include <optional>

#include "halvex/application/settings/StaticSettings.h"

namespace Halvex::Application {
namespace {

using Tools::SettingsProvider;

// Moves values between in-memory SettingsProvider stores and the static fields of StaticSettings:
// Load fills the fields from a store, Save writes them to one, and the tests compare either side.
// The fields are shared by the whole process, so several tests first give a field a value that
// differs from the expected result; otherwise a Load that did nothing could pass. Saves mostly go
// to a fresh store, so that a key found there was written by Save.
struct OverwriteCase {
  const char* name;
  std::optional<bool> autoBackup;  // "StaticSettings.EnabledAutoBackup2", nullopt = missing
  std::optional<bool> overwrite;   // "StaticSettings.EnabledAutoBackupOfOverwrite"
  bool expectedAutoBackup;
  bool expectedOverwrite;
};
void PrintTo(const OverwriteCase& c, std::ostream* os) { *os << c.name; }

class OverwriteBackupDefault : public ::testing::TestWithParam<OverwriteCase> {};

// A missing backup key gives true, and a missing overwrite key takes the backup value just read.
// So false with no overwrite key gives false and false, while false with a stored true gives false
// and true.
TEST_P(OverwriteBackupDefault, FollowsTheAutomaticBackupJustRead) {
  const OverwriteCase& c = GetParam();
  SettingsProvider store;
  // An empty optional leaves the key out of the store, which is a different case from storing
  // false.
  if (c.autoBackup) store.SetBoolean("StaticSettings.EnabledAutoBackup2", *c.autoBackup);
  if (c.overwrite) store.SetBoolean("StaticSettings.EnabledAutoBackupOfOverwrite", *c.overwrite);
  StaticSettings::Load(store);
  EXPECT_EQ(StaticSettings::EnabledAutoBackup, c.expectedAutoBackup);
  EXPECT_EQ(StaticSettings::EnabledAutoBackupOfOverwrite, c.expectedOverwrite);
}

INSTANTIATE_TEST_SUITE_P(StaticSettings, OverwriteBackupDefault,
                         ::testing::Values(OverwriteCase{"BothMissing", std::nullopt, std::nullopt, true, true},
                                           OverwriteCase{"BackupOffOverwriteMissing", false, std::nullopt, false, false},
                                           OverwriteCase{"BackupOnOverwriteMissing", true, std::nullopt, true, true},
                                           OverwriteCase{"BackupOffOverwriteOn", false, true, false, true},
                                           OverwriteCase{"BackupOnOverwriteOff", true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StaticSettings, DefaultOfOverwriteIsTheValueReadNotTheFieldsOldValue) {
  // Both fields start as true, so the false expected at the end can only come from the store. It
  // also fixes an order inside Load: the backup value has to be read before it serves as the
  // default for overwriting.
  StaticSettings::EnabledAutoBackup = true;
  StaticSettings::EnabledAutoBackupOfOverwrite = true;
  SettingsProvider store;
  store.SetBoolean("StaticSettings.EnabledAutoBackup2", false);
  StaticSettings::Load(store);
  EXPECT_FALSE(StaticSettings::EnabledAutoBackupOfOverwrite);
}

// The key without the 2 holds false, yet both fields must come out true, the default for a missing
// key. Save must then write only the name ending in 2.
TEST(StaticSettings, KeyWithoutTrailingTwoIsNotRead) {
  SettingsProvider store;
  store.SetBoolean("StaticSettings.EnabledAutoBackup", false);
  StaticSettings::Load(store);
  EXPECT_TRUE(StaticSettings::EnabledAutoBackup);
  EXPECT_TRUE(StaticSettings::EnabledAutoBackupOfOverwrite);

  SettingsProvider saved;
  StaticSettings::Save(saved);
  EXPECT_FALSE(saved.ContainsKey("StaticSettings.EnabledAutoBackup"));
  EXPECT_TRUE(saved.ContainsKey("StaticSettings.EnabledAutoBackup2"));
}

struct PenCase {
  // The store holds 32 bits and the field 16, so different stored numbers can end up as the same
  // held number: 8 and 65544 both give 8.
  int32_t stored;
  int16_t held;
};

std::ostream& operator<<(std::ostream& out, const PenCase& c) { return out << c.stored << " -> " << c.held; }

class PenColourNumbers : public ::testing::TestWithParam<PenCase> {};

// Numbers outside the signed 16-bit range wrap by 65536: 40000 - 65536 = -25536, and -40000 +
// 65536 = 25536. Saving then writes the held number, so a stored 65535 comes back as -1 and the
// original is not kept.
TEST_P(PenColourNumbers, AreTheLowSixteenBitsWithSign) {
  for (const char* key : {"StaticSettings.NonSearchColor", "StaticSettings.NonSearchColorExternal"}) {
    SettingsProvider store;
    store.SetInt32(key, GetParam().stored);
    StaticSettings::Load(store);
    // The first key is a prefix of the second, so the ending decides which of the two fields
    // belongs to the key.
    const int16_t held = std::string(key).ends_with("External") ? StaticSettings::NonSearchColorExternal
                                                                 : StaticSettings::NonSearchColor;
    EXPECT_EQ(held, GetParam().held) << key;

    SettingsProvider saved;
    StaticSettings::Save(saved);
    EXPECT_EQ(saved.GetInt32(key, 0), GetParam().held) << key << ": written back as a signed 32-bit value";
  }
}

// The values sit on both sides of the limits: 32767 is the largest that stays as it is, 32768
// already turns negative, and 65536 wraps to 0.
INSTANTIATE_TEST_SUITE_P(StaticSettings, PenColourNumbers,
                         ::testing::Values(PenCase{8, 8}, PenCase{999, 999}, PenCase{10000, 10000},
                                           PenCase{32767, 32767}, PenCase{32768, -32768}, PenCase{40000, -25536},
                                           PenCase{65535, -1}, PenCase{65536, 0}, PenCase{65544, 8},
                                           PenCase{-1, -1}, PenCase{-25536, -25536}, PenCase{-40000, 25536}));

TEST(StaticSettings, NegativePenNumberSetByTheHostIsSavedWithItsSign) {
  StaticSettings::NonSearchColor = -25536;
  SettingsProvider store;
  StaticSettings::Save(store);
  EXPECT_EQ(store.GetInt32("StaticSettings.NonSearchColor", 0), -25536);
  // The 7 is the fallback value. Getting it back shows that the stored negative number cannot be
  // read as unsigned, so readers of this key must use the signed getter.
  EXPECT_EQ(store.GetUInt32("StaticSettings.NonSearchColor", 7), 7u) << "a negative number is not stored unsigned";
}


TEST(StaticSettings, EnumerationsReadTheirStoredNumber) {
  SettingsProvider store;
  store.SetInt32("StaticSettings.DoubleSingleOfViewportBar", 1);
  store.SetInt32("StaticSettings.AlphaModeOfViewportBar", 2);
  StaticSettings::Load(store);
  EXPECT_EQ(StaticSettings::DoubleSingleOfViewportBar, StaticSettings::DoubleSingleFlags::Double);
  EXPECT_EQ(StaticSettings::AlphaModeOfViewportBar, Tools::ShadingSettings::AlphaModes::ScreenDoor);

  SettingsProvider saved;
  StaticSettings::Save(saved);
  // The fallback None differs from the expected value, so a key that Save failed to write could
  // not pass unnoticed.
  EXPECT_EQ(saved.GetEnum("StaticSettings.DoubleSingleOfViewportBar", StaticSettings::DoubleSingleFlags::None),
            StaticSettings::DoubleSingleFlags::Double);
  EXPECT_EQ(saved.GetEnum("StaticSettings.AlphaModeOfViewportBar", Tools::ShadingSettings::AlphaModes::None),
            Tools::ShadingSettings::AlphaModes::ScreenDoor);
}

TEST(StaticSettings, MissingEnumerationKeysGiveValueZero) {
  // Both fields start with other values, so the test shows that Load sets a field to value zero
  // when its key is missing instead of leaving it as it was.
  StaticSettings::DoubleSingleOfViewportBar = StaticSettings::DoubleSingleFlags::Single;
  StaticSettings::AlphaModeOfViewportBar = Tools::ShadingSettings::AlphaModes::Blend;
  SettingsProvider store;
  StaticSettings::Load(store);
  EXPECT_EQ(StaticSettings::DoubleSingleOfViewportBar, StaticSettings::DoubleSingleFlags::None);
  EXPECT_EQ(static_cast<int32_t>(StaticSettings::AlphaModeOfViewportBar), 0);
}

// Loading an empty store first puts the fields at their defaults, and Save must still write every
// stored key, defaults included. Adding or removing a stored field changes this count.
TEST(StaticSettings, EmptyStoreSaveWritesFortyKeys) {
  SettingsProvider empty;
  StaticSettings::Load(empty);
  SettingsProvider store;
  StaticSettings::Save(store);
  EXPECT_EQ(store.Count(), 40u);
}

TEST(StaticSettings, UnstoredFieldsAreNeitherWrittenNorRead) {
  // Set to true because the fields start as false: the values must survive a Load from a store
  // that holds false under their names.
  StaticSettings::HiddenLineSimpleMode = true;
  StaticSettings::ShowClipHideEntity = true;
  SettingsProvider store;
  StaticSettings::Save(store);
  for (const std::string& key : store.Keys()) {
    EXPECT_EQ(key.find("HiddenLineSimpleMode"), std::string::npos) << key;
    EXPECT_EQ(key.find("ShowClipHideEntity"), std::string::npos) << key;
  }
  // A store that happens to hold such keys does not change them either.
  store.SetBoolean("StaticSettings.HiddenLineSimpleMode", false);
  store.SetBoolean("StaticSettings.ShowClipHideEntity", false);
  StaticSettings::Load(store);
  EXPECT_TRUE(StaticSettings::HiddenLineSimpleMode);
  EXPECT_TRUE(StaticSettings::ShowClipHideEntity);
}

// The test above leaves both fields true, so this one depends on the reset when both run in the
// same process.
TEST(StaticSettings, UnstoredFieldsAreFalseAtEveryStart) {
  // The test runner resets process state before each case, as a new process would start.
  EXPECT_FALSE(StaticSettings::HiddenLineSimpleMode);
  EXPECT_FALSE(StaticSettings::ShowClipHideEntity);
}

TEST(StaticSettings, FloatAndDoubleKeepTheirPrecision) {
  // 0.1f is not 0.1: a float written through a double setter or read through a double
  // getter would show the difference.
  StaticSettings::ZoomRatio = 0.1f;
  StaticSettings::SteelBasicWeight = 0.1;
  SettingsProvider store;
  StaticSettings::Save(store);
  // Cleared between Save and Load, so the exact comparisons below test the stored values and not
  // what the fields still held.
  StaticSettings::ZoomRatio = 0.0f;
  StaticSettings::SteelBasicWeight = 0.0;
  StaticSettings::Load(store);
  EXPECT_EQ(StaticSettings::ZoomRatio, 0.1f);
  EXPECT_EQ(StaticSettings::SteelBasicWeight, 0.1);
}

}  // namespace
}  // namespace Halvex::Application
