/*
 * Checks a table that maps key texts to command names, filled from XML or through SetItem. Loading
 * replaces the whole table, while SetItem changes one key, and an empty command means no binding
 * on both paths. Item answers with an empty text for a key that is not bound, so callers need no
 * check first.
 */
#include <gtest/gtest.h>

#include "halvex/tools/usersettings/ShortcutKeys.h"
#include "support/TempDir.h"

namespace {

using namespace Halvex::Tools;

constexpr char kSystemFile[] = R"(<?xml version="1.0" encoding="utf-8"?>
<ShortcutKeys format="1">
  <Key name="F4" command="Cmd.Facility.PartsSubSetConfigure"/>
  <Key name="Shift+Left" command="Cmd.Custom"/>
  <Key name="Ctrl+Z" command="Cmd.Edit.Undo"/>
  <Key name="F9" command=""/>
</ShortcutKeys>)";

TEST(ShortcutKeys, LoadSystemReadsBindingsAndFreeKeysReadEmpty) {
  Halvex::Testing::TempDir dir;
  ShortcutKeys keys;
  ASSERT_TRUE(keys.LoadSystem(dir.Write("ShortcutKeysViewer.xml", kSystemFile)));
  struct Case {
    const char* key;
    const char* command;
  } cases[] = {{"F4", "Cmd.Facility.PartsSubSetConfigure"},
               {"Shift+Left", "Cmd.Custom"},
               {"Ctrl+Z", "Cmd.Edit.Undo"},
               {"Shift+Up", ""},
               {"F9", ""},        // an empty command in the file is no binding
               {"f4", ""},        // key texts are exact
               {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(keys.Item(c.key), c.command) << c.key;
  // Four Key elements give three bindings because F9 has no command. The count comes after lookups
  // of unbound keys, so it also shows that Item adds no entries.
  EXPECT_EQ(keys.Count(), 3u);
  EXPECT_FALSE(keys.Contains("F9"));
}

TEST(ShortcutKeys, LoadSystemReplacesEveryEarlierBinding) {
  ShortcutKeys keys;
  keys.SetItem("Shift+Down", "Child.NextLayoutGroup");
  // The XML does not mention Shift+Down, so the earlier binding can vanish only if loading clears
  // the table instead of merging into it.
  ASSERT_TRUE(keys.LoadXml(kSystemFile));
  EXPECT_EQ(keys.Item("Shift+Down"), "");
}

TEST(ShortcutKeys, SetItemBindsRebindsAndUnbinds) {
  ShortcutKeys keys;
  keys.SetItem("F4", "Child.ZoomBar");
  EXPECT_EQ(keys.Item("F4"), "Child.ZoomBar");
  keys.SetItem("F4", "Cmd.Other");
  EXPECT_EQ(keys.Item("F4"), "Cmd.Other");
  keys.SetItem("F4", "");
  EXPECT_EQ(keys.Item("F4"), "");
  EXPECT_EQ(keys.Count(), 0u);
  EXPECT_NE(keys.ToXml().find("<ShortcutKeys"), std::string::npos);
  // An unbound key must leave the written XML too, not just read as empty.
  EXPECT_EQ(keys.ToXml().find("F4"), std::string::npos);
}

TEST(ShortcutKeys, KeysAreListedSorted) {
  ShortcutKeys keys;
  keys.SetItem("Shift+Up", "a");
  keys.SetItem("F4", "b");
  keys.SetItem("Ctrl+A", "c");
  EXPECT_EQ(keys.Keys(), (std::vector<std::string>{"Ctrl+A", "F4", "Shift+Up"}));
}

}  // namespace
