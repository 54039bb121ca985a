// The settings classes' tables walked row by row, the schema checked against the classes'
// field lists kept as test data and against what FromStatic really writes, and the schema's
// view of a loaded store.

#include <gtest/gtest.h>

#include <set>

#include "LocalSettingsFixture.h"
#include "SettingsTables.h"
#include "halvex/application/images/ColorSettings.h"
#include "halvex/application/settings/DrawingSettings.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/application/settings/PartsOptionSettings.h"
#include "halvex/application/settings/SelectEntitySettings.h"
#include "halvex/application/settings/SelectPointSettings.h"
#include "halvex/application/settings/SettingsSchema.h"
#include "halvex/application/settings/StaticSettings.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/reference/SharingSettings.h"
#include "support/SettingsTableWalk.h"

namespace Halvex::Application {
namespace {

using Halvex::Testing::BoundTable;
using Tools::SettingsProvider;

// Adapts a class with static Fields, Load and Save to the table walk. There is no instance, so the
// object pointers passed to the lambdas are ignored. The reset covers the whole registry, not S
// alone.
template <class S>
BoundTable Static(std::string name) {
  return BoundTable{
      std::move(name),
      []() -> const Tools::SettingsTable& { return S::Fields(); },
      nullptr,
      [](const SettingsProvider& store, void*) { S::Load(store); },
      [](SettingsProvider& store, const void*) { S::Save(store); },
      [] { Halvex::Testing::ResetAllForTesting(); },
  };
}

// Each parameter is one settings class, so a failure in one table doesn't stop the walks of the
// others.
class StaticTables : public ::testing::TestWithParam<BoundTable> {};

TEST_P(StaticTables, EveryRowLoadsItsDefaultRoundTripsAndResets) { Halvex::Testing::WalkTable(GetParam()); }

// The last lambda uses the class name as the test's suffix instead of an index. GoogleTest needs
// these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(SettingsClasses, StaticTables,
                         ::testing::Values(Static<StaticSettings>("StaticSettings"),
                                           Static<DrawingSettings>("DrawingSettings"),
                                           Static<SelectPointSettings>("SelectPointSettings"),
                                           Static<SelectEntitySettings>("SelectEntitySettings"),
                                           Static<PartsOptionSettings>("PartsOptionSettings"),
                                           Static<ColorSettings>("ColorSettings")),
                         [](const auto& info) { return info.param.name; });

// The classes' stored fields as the tests know them (SettingsTables.h), independent of the
// classes' own tables: a field there that the schema lacks, or a schema key of the class
// that is not there, fails.
TEST(SettingsSchema, HoldsExactlyTheStoredFieldsOfEachClass) {
  using Halvex::Testing::SettingsClass;
  // Pairs each list with the store its keys belong to. PartsOptionSettings is the one in
  // Parameters; looking it up in LocalSettings would find nothing.
  const std::vector<std::pair<SettingsClass, SettingsStore>> classes = {
      {Halvex::Testing::StaticSettingsTable(), SettingsStore::LocalSettings},
      {Halvex::Testing::DrawingSettingsTable(), SettingsStore::LocalSettings},
      {Halvex::Testing::SelectPointSettingsTable(), SettingsStore::LocalSettings},
      {Halvex::Testing::SelectEntitySettingsTable(), SettingsStore::LocalSettings},
      {Halvex::Testing::PartsOptionSettingsTable(), SettingsStore::Parameters},
  };
  for (const auto& [known, store] : classes) {
    SCOPED_TRACE(known.name);
    std::vector<std::string> inSchema;
    // Collects by class name, so a schema key that the test data lacks shows up as an extra
    // element in the final comparison.
    for (const SettingKey& key : SettingsSchema::Keys(store))
      if (key.Class == known.name) inSchema.push_back(key.Key);
    std::vector<std::string> expected;
    for (const Halvex::Testing::FieldCase& field : known.fields) {
      expected.push_back(field.key);
      const SettingKey* key = SettingsSchema::Find(store, field.key);
      // Stops with the key's name, since the default is read through this pointer next.
      ASSERT_NE(key, nullptr) << field.key;
      // The schema and the test data hold their defaults in different types, so both are turned
      // into text before they are compared.
      EXPECT_EQ(Tools::FormatSettingValue(key->Default),
                std::visit([](const auto& v) { return Tools::FormatSettingValue(v); }, field.defaultValue))
          << field.key;
    }
    // Compares vectors, so the order of the fields has to match as well as the set of keys.
    EXPECT_EQ(inSchema, expected);
  }
}

TEST(SettingsSchema, KeysAreUniqueAndNeverStoredFieldsAreAbsent) {
  for (const SettingsStore store : {SettingsStore::LocalSettings, SettingsStore::Parameters}) {
    std::set<std::string> seen;
    // insert reports false in second for a key seen before, which makes a duplicate fail with its
    // name. The set is new for each store, so the same key may occur in both.
    for (const SettingKey& key : SettingsSchema::Keys(store)) EXPECT_TRUE(seen.insert(key.Key).second) << key.Key;
  }
  // Looks at the member name and not the key, so a field stored under an unexpected key would be
  // found too.
  for (const char* member : {"SelectGroup", "Revise", "Search", "HiddenLineSimpleMode", "ShowClipHideEntity"})
    for (const SettingKey& key : SettingsSchema::Keys(SettingsStore::LocalSettings))
      EXPECT_NE(key.Member, member) << key.Key;
  // The same key is absent from one store and present in the other: Find searches only the store
  // it is given.
  EXPECT_EQ(SettingsSchema::Find(SettingsStore::LocalSettings, "PartsOptionSettings.ShowPaintArea"), nullptr);
  EXPECT_NE(SettingsSchema::Find(SettingsStore::Parameters, "PartsOptionSettings.ShowPaintArea"), nullptr);
}

TEST(SettingsSchema, RecordsTheParticularsOfSomeKeys) {
  const auto local = [](const char* key) { return SettingsSchema::Find(SettingsStore::LocalSettings, key); };
  ASSERT_NE(local("StaticSettings.EnabledAutoBackupOfOverwrite"), nullptr);
  // Without a stored value this key takes the value of the other one, not a fixed default; the
  // DescribeStore test below shows the effect.
  EXPECT_EQ(local("StaticSettings.EnabledAutoBackupOfOverwrite")->DefaultFollows, "StaticSettings.EnabledAutoBackup2");
  ASSERT_NE(local("DrawingSettings.DivideLevel"), nullptr);
  // "6" is a number but not accepted for this key, so Parse must give no value rather than pass it
  // on.
  EXPECT_EQ(local("DrawingSettings.DivideLevel")->Parse("6").Value, std::nullopt);
  EXPECT_EQ(local("StaticSettings.NonSearchColor")->Type, Tools::SettingType::PenNumber);
  EXPECT_EQ(local("StaticSettings.ZoomRatio")->Type, Tools::SettingType::Single);
  // The around view's defaults, not the class's constructor's.
  ASSERT_NE(local("AutoHiddenLine.AroundViewSettings.MinimumGap"), nullptr);
  EXPECT_EQ(local("AutoHiddenLine.AroundViewSettings.MinimumGap")->Default, Tools::SettingValue(50.0));
  EXPECT_EQ(local("PartsSettingAngle")->Default, Tools::SettingValue(2.0));
  // A key that belongs to no settings class has an empty class name.
  EXPECT_EQ(local("PartsSettingAngle")->Class, "");
  // A numbered key is found through an entry marked as a family.
  const SettingKey* recent = SettingsSchema::Find(SettingsStore::Parameters, "RecentFile.7");
  ASSERT_NE(recent, nullptr);
  EXPECT_TRUE(recent->IsFamily);
  EXPECT_EQ(SettingsSchema::Find(SettingsStore::LocalSettings, "No.Such.Key"), nullptr);
}

using SchemaStoreTest = Testing::LocalSettingsTest;

// Every key FromStatic writes after a start, with every settings object present, is one the
// schema knows, and its value fits the key.
TEST_F(SchemaStoreTest, EveryKeyFromStaticWritesIsInTheSchema) {
  LocalSettingsData::Load();
  // Fills the static fields from the loaded settings, so that FromStatic has a loaded state to
  // write back.
  LocalSettingsData::ToStatic();
  auto store = LocalSettingsData::Settings();
  ASSERT_TRUE(store);
  // Removes what Load brought in, so the keys found afterwards are the ones FromStatic wrote.
  store->Clear();
  LocalSettingsData::FromStatic();
  // Guards the loop below, which would pass without checking anything if the store were empty.
  ASSERT_GT(store->Count(), 100u);
  for (const std::string& key : store->Keys()) {
    const SettingKey* schema = SettingsSchema::Find(SettingsStore::LocalSettings, key);
    ASSERT_NE(schema, nullptr) << key;
    // A key without a value is parsed as an empty string, so it passes only where the schema
    // accepts that.
    EXPECT_TRUE(schema->Parse(store->Item(key).value_or("")).Value.has_value())
        << key << " = " << store->Item(key).value_or("") << " does not fit its own schema";
  }
}

// The keys the settings code reads and writes without a class of this library.
TEST(SettingsSchema, KnowsTheSharingConfigurationAndTheSnapshotKeys) {
  Tools::SharingSettings sharing(false);
  SettingsProvider store;
  sharing.Save(store);
  // As above, an empty store would let the loop pass unchecked.
  ASSERT_GT(store.Count(), 0u);
  for (const std::string& key : store.Keys()) {
    const SettingKey* schema = SettingsSchema::Find(SettingsStore::LocalSettings, key);
    ASSERT_NE(schema, nullptr) << key;
    EXPECT_EQ(schema->Class, "SharingSettings");
    EXPECT_TRUE(schema->Parse(store.Item(key).value_or("")).Value.has_value()) << key;
  }
  for (const char* key : {"LocalSettingsData.Version", "SubSetSettings.Remove", "SubSetSettings.ContainsEnglish",
                          "Application.SpotPartsTreeLanguage"})
    EXPECT_NE(SettingsSchema::Find(SettingsStore::LocalSettings, key), nullptr) << key;
}

TEST(DescribeStore, GivesTheValueTheLibraryReadsAndWhoSetsIt) {
  SettingsProvider defaults;
  defaults.SetValue("DrawingSettings.PenWidthScale", "1");
  defaults.SetValue("StaticSettings.UndoMaxCount", "50");
  SettingsProvider user;
  user.SetValue("DrawingSettings.PenWidthScale", "1.25");
  user.SetValue("StaticSettings.UndoMaxCount", "many");
  user.SetValue("StaticSettings.EnabledAutoBackup2", "False");
  user.SetValue("Private.Note", "kept");
  // Lays the user's values over the defaults: PenWidthScale goes from "1" to "1.25" and
  // UndoMaxCount from "50" to "many", while keys found in one store alone are kept.
  SettingsProvider effective = defaults;
  effective.Copy(user);

  // Needs the user's store as well as the merged one, because the merged store can't tell who set
  // a key.
  const std::vector<SettingState> states = DescribeStore(SettingsStore::LocalSettings, effective, user);
  // Returns a pointer into states, or null if the key has no entry.
  auto find = [&](const std::string& key) -> const SettingState* {
    for (const SettingState& state : states)
      if (state.Key == key) return &state;
    return nullptr;
  };
  struct Case {
    const char* key;
    std::optional<Tools::SettingValue> value;
    bool setByUser, readable;
  };
  // EnabledAutoBackupOfOverwrite is in neither store: it takes the False the user gave
  // EnabledAutoBackup2, yet doesn't count as set by the user. UndoMaxCount does count, even though
  // "many" can't be read as a number.
  for (const Case& c : std::vector<Case>{
           {"DrawingSettings.PenWidthScale", Tools::SettingValue(1.25f), true, true},
           {"StaticSettings.UndoMaxCount", Tools::SettingValue(int32_t{50}), true, false},  // unreadable: default
           {"StaticSettings.ZoomRatio", Tools::SettingValue(1.5f), false, true},             // in no file
           {"StaticSettings.EnabledAutoBackupOfOverwrite", Tools::SettingValue(false), false, true},  // follows
           {"Private.Note", std::nullopt, true, true},                                       // unknown
       }) {
    SCOPED_TRACE(c.key);
    const SettingState* state = find(c.key);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->Value, c.value);
    EXPECT_EQ(state->SetByUser, c.setByUser);
    EXPECT_EQ(state->Readable, c.readable);
  }
  // An unknown key is still listed, but without a schema entry, so callers must check Schema
  // before using it.
  EXPECT_EQ(find("Private.Note")->Schema, nullptr);
  EXPECT_EQ(states.back().Key, "Private.Note");  // unknown keys after the schema's
}

TEST(SameSettingValue, ComparesAsValuesOfTheKeysType) {
  // Gives null for "No.Such.Key", which makes the last case a comparison without a known type.
  const auto key = [](const char* name) { return SettingsSchema::Find(SettingsStore::LocalSettings, name); };
  struct Case {
    const char* key;
    std::optional<std::string> a, b;
    bool same;
  };
  // "1.0" equals "1" for a number key but not for the unknown key. Case is ignored for a boolean
  // and counts for a font name. An unreadable or missing value is not the same as "50", even where
  // reading it would give the default 50.
  for (const Case& c : std::vector<Case>{
           {"DrawingSettings.PenWidthScale", "1.0", "1", true},
           {"DrawingSettings.PenWidthScale", "1.25", "1", false},
           {"StaticSettings.ShowScrollBar", "true", "True", true},
           {"StaticSettings.UndoMaxCount", "050", "50", true},
           {"TextFormatSettings.FontName", "Arial", "arial", false},
           {"StaticSettings.UndoMaxCount", "many", "50", false},
           {"StaticSettings.UndoMaxCount", std::nullopt, "50", false},
           {"No.Such.Key", "1.0", "1", false},
       }) {
    SCOPED_TRACE(std::string(c.key) + " " + c.a.value_or("(none)") + " " + c.b.value_or("(none)"));
    EXPECT_EQ(SameSettingValue(key(c.key), c.a, c.b), c.same);
  }
}

}  // namespace
}  // namespace Halvex::Application
