// The per-user documents: debug flags, user information, print pen sets, opacity settings.

#include <gtest/gtest.h>

#include "halvex/tools/reference/DebugFlags.h"
#include "halvex/tools/reference/EntityTypeOpacitySetting.h"
#include "halvex/tools/reference/PrintPenColors.h"
#include "halvex/tools/reference/PrintPenWidths.h"
#include "halvex/tools/reference/UserInfo.h"
#include "halvex/tools/reference/Widths.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "support/TempDir.h"

namespace {

using namespace Halvex::Tools;
using Halvex::Testing::TempDir;

TEST(DebugFlagsMerge, UserFileOverDefaults) {
  TempDir dir;
  const std::string defaults = dir.Write("default/DebugFlags.xml",
      R"(<DebugFlags format="1" enabled="false"><Flag name="A" value="true"/><Flag name="B" value="true"/></DebugFlags>)");
  struct Row {
    const char* what;
    std::string user;
    bool enabled;
    bool a, b, c;
  };
  // The expected columns follow from laying the user file over A and B, both true, with the switch
  // off. In the first row A is inherited, B is overridden, and C counts as true because its value
  // is left out.
  const Row rows[] = {
      {"user switches on and overrides B",
       R"(<DebugFlags format="1" enabled="true"><Flag name="B" value="false"/><Flag name="C"/></DebugFlags>)", true, true, false, true},
      {"user file without the general switch", R"(<DebugFlags format="1"><Flag name="A" value="false"/></DebugFlags>)", false, false, true,
       false},
      {"broken user file", R"(<DebugFlags format="1" enabled="true"><Flag name=)", false, true, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    DebugFlags flags;
    ASSERT_TRUE(flags.Load(defaults));
    // The result is not checked here; the flags below decide. The broken text carries
    // enabled="true" ahead of the damage, yet the switch must stay off, so nothing may be applied
    // before the whole file has been read.
    flags.Load(dir.Write("user/DebugFlags.xml", row.user));
    EXPECT_EQ(flags.Enabled(), row.enabled);
    EXPECT_EQ(flags.Flag("A"), row.a);
    EXPECT_EQ(flags.Flag("B"), row.b);
    EXPECT_EQ(flags.Flag("C"), row.c);
    // A flag named in neither file reads as false.
    EXPECT_FALSE(flags.Flag("Unknown"));
  }
}

TEST(UserInformation, FromTheStoreToTheFileAndBack) {
  TempDir dir;
  SettingsProvider parameters;
  parameters.SetValue("UserInfo.Name", "Aiko Sato");
  parameters.SetValue("UserInfo.MailAddress", "aiko@example.jp");
  // This key belongs to someone else; it must survive the removal of the user keys and must not
  // count as user information later.
  parameters.SetValue("Recent.File0", "/drawings/a.vdw");

  UserInfo fromStore;
  ASSERT_TRUE(fromStore.Load(parameters));
  EXPECT_EQ(fromStore.Name, "Aiko Sato");
  // A key missing from the store leaves its field empty and does not fail the load.
  EXPECT_EQ(fromStore.Company, "");
  const std::string file = dir.File("Vandu UpdateData/UserInfo.dat");
  ASSERT_TRUE(fromStore.Save(file));
  // The file is written before the keys are removed, so the information is held somewhere at every
  // step of the move.
  UserInfo::RemoveParameters(parameters);
  for (std::string_view key : UserInfo::Keys()) EXPECT_FALSE(parameters.ContainsKey(std::string(key))) << key;
  EXPECT_TRUE(parameters.ContainsKey("Recent.File0"));

  UserInfo fromFile;
  ASSERT_TRUE(fromFile.Load(file));
  EXPECT_EQ(fromFile, fromStore);

  // A store without user keys gives nothing and changes nothing.
  EXPECT_FALSE(fromFile.Load(parameters));
  EXPECT_EQ(fromFile.MailAddress, "aiko@example.jp");
  SettingsProvider back;
  fromFile.Save(back);
  EXPECT_EQ(back.GetString("UserInfo.MailAddress", ""), "aiko@example.jp");
  UserInfo again;
  ASSERT_TRUE(again.Load(back));
  EXPECT_EQ(again, fromFile);
}

TEST(PrintPens, FallBacksOfTheWidthSets) {
  TempDir dir;
  PrintPenWidths widths;
  EXPECT_FALSE(widths.Load(dir.Path() + "PrintPenWidths.dat"));  // neither file: the caller resets
  Widths lineWidths;
  ASSERT_TRUE(lineWidths.LoadXml(R"(<Widths format="1"><Width index="1" width="0.13"/><Width index="2" width="0.35"/></Widths>)"));
  // Reset builds a single set from the line widths and makes it current: index 2 with 0.35 becomes
  // pen 2 with 0.35, and pen 3 has no width.
  widths.Reset(lineWidths);
  EXPECT_EQ(PrintPenWidths::StandardSetName(), "Standard");
  EXPECT_EQ(widths.CurrentSetName, "Standard");
  ASSERT_TRUE(widths.ContainsSetName("Standard"));
  EXPECT_EQ(widths.Count(), 1u);
  EXPECT_EQ(widths.Item("Standard")->Width(2), 0.35);
  EXPECT_EQ(widths.Item("Standard")->Width(3), std::nullopt);

  // A file whose current set was deleted: the standard set stands in.
  ASSERT_TRUE(widths.LoadXml(R"(<PrintPenWidths format="1" current="Gone"><Set name="Standard"><Pen number="1" width="0.2"/></Set></PrintPenWidths>)"));
  // Loading keeps the name "Gone" as it stands and Item gives null for it. The caller has to test
  // ContainsSetName and switch to the standard set before using the result.
  EXPECT_FALSE(widths.ContainsSetName(widths.CurrentSetName));
  EXPECT_EQ(widths.Item("Gone"), nullptr);
  EXPECT_EQ(widths.Item(PrintPenWidths::StandardSetName())->Width(1), 0.2);
}

TEST(PrintPens, ColourSetsClearAndMatchByName) {
  PrintPenColors colors;
  ASSERT_TRUE(colors.LoadXml(R"(<PrintPenColors format="1"><Set name="Standard"><Pen number="1" argb="FF000000"/></Set>
      <Set name="Colour"/></PrintPenColors>)"));
  EXPECT_TRUE(colors.ContainsSetName("Colour"));
  // The text holds alpha, red, green and blue in that order, so FF000000 is opaque black.
  EXPECT_EQ(colors.Item("Standard")->Color(1), Color::FromRgb(0, 0, 0));
  EXPECT_EQ(colors.Item("Standard")->Color(2), std::nullopt);
  const auto clone = colors.Clone();
  colors.Clear();
  EXPECT_EQ(colors.Count(), 0u);
  EXPECT_EQ(colors.Item("Standard"), nullptr);
  EXPECT_EQ(clone->Count(), 2u);  // the clone is deep
  auto set = std::make_shared<PrintPenColor>("Standard");
  set->SetColor(5, Color::FromRgb(1, 2, 3));
  colors.Add(set);
  // The second set has the same name and no pens. It takes the place of the first as a whole, so
  // the count stays 1 and the colour of pen 5 is gone instead of merged.
  colors.Add(std::make_shared<PrintPenColor>("Standard"));  // replaces
  EXPECT_EQ(colors.Count(), 1u);
  EXPECT_EQ(colors.Item("Standard")->Color(5), std::nullopt);
}

TEST(EntityOpacity, StoreRoundTripAndCleanUp) {
  SettingsProvider store;
  store.SetValue("EntityTypeOpacitySetting.Opacity.Wall", 140);  // out of range: clamped
  store.SetValue("Other.Key", 1);
  EntityTypeOpacitySetting setting;
  setting.Load(store);
  // Values are brought into the range 0 to 100: the stored 140 reads as 100, and the -5 set below
  // becomes 0.
  EXPECT_EQ(setting.Opacity("Wall"), 100);
  EXPECT_FALSE(setting.Enabled);
  setting.Enabled = true;
  setting.SetOpacity("Duct", 40);
  setting.SetOpacity("Pipe", -5);
  setting.Save(store);
  // Wall stands at 100, the value an unknown type reports anyway, so saving removes its key
  // instead of writing it. Keys outside this setting are left alone.
  EXPECT_FALSE(store.ContainsKey("EntityTypeOpacitySetting.Opacity.Wall"));
  EXPECT_TRUE(store.ContainsKey("Other.Key"));
  EntityTypeOpacitySetting loaded;
  loaded.Load(store);
  // Wall was never written, so the two can be equal only if full opacity counts the same as no
  // entry.
  EXPECT_EQ(loaded, setting);
  EXPECT_EQ(loaded.Opacity("Duct"), 40);
  EXPECT_EQ(loaded.Opacity("Pipe"), 0);
  EXPECT_EQ(loaded.Opacity("Cable"), 100);
  // Going back to 100 must also delete the 40 saved earlier, or the next load would bring it back.
  loaded.SetOpacity("Duct", 100);
  loaded.Save(store);
  EXPECT_FALSE(store.ContainsKey("EntityTypeOpacitySetting.Opacity.Duct"));
}

}  // namespace
