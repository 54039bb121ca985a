/*
 * Tests the language pack that tells where each language's parts and catalogue trees are. A
 * language other than the default English is available only when both the pack and its own entry
 * are enabled; otherwise its paths come back empty. The path queries work from the loaded settings
 * alone, while CreateItems looks at the disk and fails when an enabled destination is missing.
 */
#include <gtest/gtest.h>

#include "halvex/tools/reference/SpotPartsTreeLanguagePack.h"
#include "support/TempDir.h"

namespace {

using namespace Halvex::Tools;
using Halvex::Testing::TempDir;
using L = SpotPartsTreeLanguage;

class LanguagePack : public ::testing::Test {
 protected:
  // The Japanese entry lists one relative and one absolute tree file. The Chinese entry points to
  // a folder that does not exist until a test creates it, and it has no enabled attribute, so it
  // also checks that entries are on by default.
  std::string PackXml(bool enabled, const std::string& jpDestination, bool jpEnabled = true) const {
    return "<SpotPartsTreeLanguagePack format=\"1\" enabled=\"" + std::string(enabled ? "true" : "false") +
           "\"><Language name=\"Japanese\" enabled=\"" + (jpEnabled ? "true" : "false") + "\" destination=\"" +
           jpDestination + "\"><TreeFile>SpotPartsTree_JP.xml</TreeFile><TreeFile>" + dir.Path() +
           "extra/Extra.xml</TreeFile></Language><Language name=\"Chinese\" destination=\"" + dir.Path() +
           "missing_cn\"/></SpotPartsTreeLanguagePack>";
  }
  TempDir dir;
};

TEST_F(LanguagePack, EnabledLanguagesGivePathsEndingInTheSeparator) {
  const std::string jp = dir.Folder("PartsProgram_JP");
  // Folder returns a path ending in the separator. It is cut off here so that the pack has to add
  // it back.
  const std::string jpWithoutSeparator = jp.substr(0, jp.size() - 1);
  SpotPartsTreeLanguagePack pack;
  ASSERT_TRUE(pack.LoadXml(PackXml(true, jpWithoutSeparator)));
  EXPECT_EQ(pack.GetBasicsPath(L::Japanese), jp);
  // The relative file is joined to the destination, while the absolute one is returned as written.
  EXPECT_EQ(pack.GetSpotPartsTreeFilePathList(L::Japanese),
            (std::vector<std::string>{jp + "SpotPartsTree_JP.xml", dir.Path() + "extra/Extra.xml"}));
  EXPECT_TRUE(pack.IsEnableLanguagePack(L::Japanese));
  // Chinese counts as enabled although its folder is missing, because this query does not check
  // the disk.
  EXPECT_TRUE(pack.IsEnableLanguagePack(L::Chinese));
  EXPECT_EQ(pack.GetBasicsPath(L::English), "");  // no English entry
  EXPECT_TRUE(pack.GetSpotPartsTreeFilePathList(L::English).empty());
}

TEST_F(LanguagePack, EnabledStateDecidesPerLanguage) {
  const std::string jp = dir.Folder("PartsProgram_JP");
  struct Row {
    const char* what;
    bool packEnabled;
    bool jpEnabled;
    bool expectJp;
  };
  // Either switch alone is enough to turn Japanese off, and all three queries must agree on it.
  const Row rows[] = {{"pack and entry on", true, true, true},
                      {"pack off", false, true, false},
                      {"entry off", true, false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SpotPartsTreeLanguagePack pack;
    ASSERT_TRUE(pack.LoadXml(PackXml(row.packEnabled, jp, row.jpEnabled)));
    EXPECT_EQ(pack.IsEnableLanguagePack(L::Japanese), row.expectJp);
    EXPECT_EQ(pack.GetBasicsPath(L::Japanese).empty(), !row.expectJp);
    EXPECT_EQ(pack.GetSpotPartsTreeFilePathList(L::Japanese).empty(), !row.expectJp);
    EXPECT_TRUE(pack.IsEnableLanguagePack(L::English));  // the default language needs no pack
    // A number that matches no language is refused, even in the row where everything is enabled.
    EXPECT_FALSE(pack.IsEnableLanguagePack(static_cast<L>(7)));
  }
  SpotPartsTreeLanguagePack empty;
  EXPECT_FALSE(empty.IsEnableLanguagePack(L::Japanese));
  EXPECT_TRUE(empty.IsEnableLanguagePack(L::English));
}

TEST_F(LanguagePack, CreateItemsChecksTheDestinations) {
  const std::string jp = dir.Folder("PartsProgram_JP");
  SpotPartsTreeLanguagePack pack;
  ASSERT_TRUE(pack.LoadXml(PackXml(true, jp)));
  EXPECT_FALSE(pack.CreateItems());  // the Chinese destination does not exist
  // With this folder in place both destinations exist, so the next check passes. It also means the
  // later failure can only come from the Japanese destination.
  dir.Folder("missing_cn");
  EXPECT_TRUE(pack.CreateItems());
  ASSERT_TRUE(pack.LoadXml(PackXml(true, dir.Path() + "nowhere")));
  EXPECT_FALSE(pack.CreateItems());
  // Switched off, as start-up does after a failed check, and saved: no more complaints.
  pack.Enabled = false;
  // The bad destination is still set, but a disabled pack has nothing to check, so this succeeds.
  EXPECT_TRUE(pack.CreateItems());
  const std::string path = dir.File("SpotPartsTreeLanguagePack.xml");
  ASSERT_TRUE(pack.Save(path));
  SpotPartsTreeLanguagePack reloaded;
  ASSERT_TRUE(reloaded.Load(path));
  EXPECT_FALSE(reloaded.Enabled);
  EXPECT_TRUE(reloaded.CreateItems());
  // Only the switch was turned off: the entries and their destinations must survive the save as
  // well.
  EXPECT_TRUE(reloaded == pack);
}

}  // namespace
