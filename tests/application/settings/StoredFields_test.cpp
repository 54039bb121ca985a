// Checks shared by every settings class: zero values before the first load, the defaults of
// an empty store, every key read and written under its exact name, in table order.

#include <gtest/gtest.h>

#include <set>

#include "halvex/testing/ResetRegistry.h"
#include "support/TempDir.h"
#include "SettingsTables.h"

namespace Halvex::Testing {
namespace {

// The parameter is a whole settings class, so each check below runs once for each table and names
// the failing key in its message.
class StoredFields : public ::testing::TestWithParam<SettingsClass> {};

// Relies on the process state being reset before the case; fields loaded by an earlier case would
// not be zero. For UndoMaxCount this means 0 here, and 50 only after a Load.
TEST_P(StoredFields, EveryFieldIsZeroBeforeTheFirstLoad) {
  for (const FieldCase& field : GetParam().fields) EXPECT_EQ(field.get(), ZeroOf(field.defaultValue)) << field.key;
}

// The store is counted after the Load as well, since a Load that wrote its defaults would turn
// missing keys into stored ones.
TEST_P(StoredFields, EmptyStoreGivesTheDefaults) {
  Tools::SettingsProvider store;
  GetParam().load(store);
  for (const FieldCase& field : GetParam().fields) EXPECT_EQ(field.get(), field.defaultValue) << field.key;
  EXPECT_EQ(store.Count(), 0u) << "Load must not write into the store";
}

// Loads an empty store first, so that Save has the known defaults to write.
TEST_P(StoredFields, SaveWritesEveryKeyOnceInTableOrder) {
  Tools::SettingsProvider empty;
  GetParam().load(empty);
  Tools::SettingsProvider store;
  GetParam().save(store);
  std::vector<std::string> expected;
  for (const FieldCase& field : GetParam().fields) expected.push_back(field.key);
  // Comparing the whole lists catches a missing, extra, repeated or misplaced key at once; the
  // loop after it then checks the values.
  EXPECT_EQ(store.Keys(), expected);
  for (const FieldCase& field : GetParam().fields)
    EXPECT_EQ(GetTyped(store, field.key, field.defaultValue), field.defaultValue) << field.key;
}

// All fields get their second value together, which shows that each key is read; the next test
// shows that no key is read into the wrong field.
TEST_P(StoredFields, LoadTakesEveryStoredValue) {
  Tools::SettingsProvider store;
  for (const FieldCase& field : GetParam().fields) PutTyped(store, field.key, field.otherValue);
  GetParam().load(store);
  for (const FieldCase& field : GetParam().fields) EXPECT_EQ(field.get(), field.otherValue) << field.key;
}

TEST_P(StoredFields, EachKeyIsReadIntoItsOwnField) {
  // One key at a time, so a field read from a neighbour's key shows up.
  for (const FieldCase& changed : GetParam().fields) {
    // Returns the fields to their starting state, so that a value left by the previous key is not
    // taken for an effect of this one.
    ResetAllForTesting();
    Tools::SettingsProvider store;
    PutTyped(store, changed.key, changed.otherValue);
    GetParam().load(store);
    for (const FieldCase& field : GetParam().fields) {
      // The overwrite switch takes its default from the automatic backup switch.
      const bool follows = field.key == "StaticSettings.EnabledAutoBackupOfOverwrite" &&
                           changed.key == "StaticSettings.EnabledAutoBackup2";
      // When "EnabledAutoBackup2" is stored as false, the overwrite switch has no key of its own
      // and becomes false with it; the other fields must keep their defaults.
      if (field.key == changed.key || follows) {
        EXPECT_EQ(field.get(), changed.otherValue) << field.key;
      } else {
        EXPECT_EQ(field.get(), field.defaultValue) << field.key << " changed by " << changed.key;
      }
    }
  }
}

// Sets the fields directly, saves them, and checks the store before the file is involved, so a
// failure shows which of the two stages lost the value.
TEST_P(StoredFields, SavedValuesComeBackAfterARestart) {
  for (const FieldCase& field : GetParam().fields) field.set(field.otherValue);
  Tools::SettingsProvider store;
  GetParam().save(store);
  for (const FieldCase& field : GetParam().fields)
    EXPECT_EQ(GetTyped(store, field.key, field.otherValue), field.otherValue) << field.key;

  // Through the file as well, as at shut-down and the next start.
  TempDir folder;
  const std::string path = folder.File("Settings.xml");
  ASSERT_TRUE(store.Save(path));
  // Clears the fields in memory, so that what is compared at the end was read from the file.
  ResetAllForTesting();
  Tools::SettingsProvider reloaded;
  ASSERT_TRUE(reloaded.Load(path));
  GetParam().load(reloaded);
  for (const FieldCase& field : GetParam().fields) EXPECT_EQ(field.get(), field.otherValue) << field.key;
}

// Fills the store with the second values of the other four classes and expects pure defaults,
// which also requires that no two classes share a key.
TEST_P(StoredFields, KeysOfOtherClassesAreIgnored) {
  Tools::SettingsProvider store;
  for (const SettingsClass& other : {StaticSettingsTable(), DrawingSettingsTable(), SelectPointSettingsTable(),
                                     SelectEntitySettingsTable(), PartsOptionSettingsTable()}) {
    if (other.name == GetParam().name) continue;
    for (const FieldCase& field : other.fields) PutTyped(store, field.key, field.otherValue);
  }
  GetParam().load(store);
  for (const FieldCase& field : GetParam().fields) EXPECT_EQ(field.get(), field.defaultValue) << field.key;
}

// The table's name becomes the test suffix, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(SettingsClasses, StoredFields,
                         ::testing::Values(StaticSettingsTable(), DrawingSettingsTable(), SelectPointSettingsTable(),
                                           SelectEntitySettingsTable(), PartsOptionSettingsTable()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Halvex::Testing
