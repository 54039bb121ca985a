// PartsOptionSettings on a parameters store, through the file as at shut-down and start.

#include <gtest/gtest.h>

#include "halvex/application/settings/PartsOptionSettings.h"
#include "halvex/testing/ResetRegistry.h"
#include "support/TempDir.h"

namespace Halvex::Application {
namespace {

using Tools::SettingsProvider;

TEST(PartsOptionSettings, StoreWithoutItsKeysGivesFalseAndSaveWritesAllFive) {
  // Both switches start as true, so the false values after Load prove that missing keys reset the
  // static fields instead of leaving them alone.
  PartsOptionSettings::SetShowPaintArea(true);
  PartsOptionSettings::SetOverlapParts3D(true);
  SettingsProvider store;
  store.SetBoolean("Other.Key", true);
  PartsOptionSettings::Load(store);
  EXPECT_FALSE(PartsOptionSettings::ShowPaintArea());
  EXPECT_FALSE(PartsOptionSettings::OverlapParts3D());

  PartsOptionSettings::Save(store);
  for (const char* key :
       {"PartsOptionSettings.ShowPaintArea", "PartsOptionSettings.ShowAllPartsProperties",
        "PartsOptionSettings.ExtendedInfoToolTip", "PartsOptionSettings.IgnoreDrawingLanguageCheck",
        "PartsOptionSettings.OverlapParts3D"}) {
    ASSERT_TRUE(store.ContainsKey(key)) << key;
    // The fallback is the opposite of the expected value, so a fallback can't pass for a stored
    // false.
    EXPECT_FALSE(store.GetBoolean(key, true)) << key;
  }
  EXPECT_TRUE(store.GetBoolean("Other.Key", false)) << "other keys stay";
}

TEST(PartsOptionSettings, ASwitchSetByTheHostSurvivesTheParametersFile) {
  Halvex::Testing::TempDir folder;
  const std::string path = folder.File("Parameters.xml");
  SettingsProvider parameters;
  // Loading an empty store first clears switches left on by an earlier test.
  PartsOptionSettings::Load(parameters);
  PartsOptionSettings::SetOverlapParts3D(true);
  PartsOptionSettings::Save(parameters);
  ASSERT_TRUE(parameters.Save(path));

  // The reset plays the restart: the static switch loses its true, so the later true can only come
  // from the file.
  Halvex::Testing::ResetAllForTesting();
  EXPECT_FALSE(PartsOptionSettings::OverlapParts3D());
  SettingsProvider next;
  ASSERT_TRUE(next.Load(path));
  // Checking the store before the class separates a failed file round trip from a failed Load.
  EXPECT_TRUE(next.GetBoolean("PartsOptionSettings.OverlapParts3D", false));
  PartsOptionSettings::Load(next);
  EXPECT_TRUE(PartsOptionSettings::OverlapParts3D());
  EXPECT_FALSE(PartsOptionSettings::ShowPaintArea());
}

}  // namespace
}  // namespace Halvex::Application
