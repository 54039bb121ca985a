/*
 * Checks how context menus are edited on a detached copy and then written back. CloneNone hands
 * out the menus not marked as system, and CopyNone puts an edited set back into the live object
 * while its own system menus stay as they were. The last test covers the XML form, where
 * separators are items with an empty command.
 */
#include <gtest/gtest.h>

#include "halvex/tools/usersettings/ContextMenuInfos.h"

namespace {

using namespace Halvex::Tools;

// One system menu and two editable ones; the item with the empty command is a separator.
ContextMenuInfos Live() {
  ContextMenuInfos menus;
  menus.Menus = {{"Child.Viewport", true, {{"Cmd.View.Zoom", true}}},
                 {"Child.Pipe", false, {{"Cmd.Edit.Copy", true}, {"", true}}},
                 {"Child.Duct", false, {{"Cmd.Edit.Delete", true}}}};
  return menus;
}

TEST(ContextMenuInfos, CloneNoneLeavesOutTheSystemMenus) {
  const ContextMenuInfos live = Live();
  std::shared_ptr<ContextMenuInfos> edited = live.CloneNone();
  ASSERT_EQ(edited->Menus.size(), 2u);
  EXPECT_EQ(edited->Find("Child.Viewport"), nullptr);
  EXPECT_EQ(*edited->Find("Child.Pipe"), *live.Find("Child.Pipe"));
  // Emptying the clone's menu must leave both live items in place, so items are copied, not
  // shared.
  edited->Find("Child.Pipe")->Items.clear();
  EXPECT_EQ(live.Find("Child.Pipe")->Items.size(), 2u);
}

TEST(ContextMenuInfos, CopyNoneReplacesEditableMenusAndKeepsSystemMenus) {
  ContextMenuInfos live = Live();
  ContextMenuInfos* identity = &live;
  ContextMenuInfos edited;
  edited.Menus = {{"Child.Pipe", false, {{"Cmd.Edit.Cut", false}}},
                  {"Child.Viewport", false, {}},          // cannot replace the system menu
                  {"Child.Other", true, {{"Cmd.X", true}}}};  // system menus of the source are ignored
  // The edited set is the complete list of editable menus: Child.Duct is missing from it and
  // therefore disappears from the live object.
  live.CopyNone(edited);
  EXPECT_EQ(&live, identity);
  ASSERT_EQ(live.Menus.size(), 2u);
  EXPECT_EQ(live.Find("Child.Viewport")->Items.size(), 1u);
  EXPECT_TRUE(live.Find("Child.Viewport")->IsSystem);
  EXPECT_EQ(live.Find("Child.Pipe")->Items, (std::vector<ContextMenuItem>{{"Cmd.Edit.Cut", false}}));
  EXPECT_EQ(live.Find("Child.Duct"), nullptr);
  EXPECT_EQ(live.Find("Child.Other"), nullptr);
}

TEST(ContextMenuInfos, CloneNoneThenCopyNoneRoundTripsTheLiveObject) {
  ContextMenuInfos live = Live();
  const ContextMenuInfos before = live;
  live.CopyNone(*live.CloneNone());
  EXPECT_TRUE(live == before);
  // Passing the object to itself must not clear the menus before they are read.
  live.CopyNone(live);
  EXPECT_TRUE(live == before);
}

TEST(ContextMenuInfos, ReadsItemsAndSeparatorsInOrder) {
  ContextMenuInfos menus;
  // An item without a visible attribute is visible, and so is a separator.
  ASSERT_TRUE(menus.LoadXml(R"(<ContextMenuInfos format="1"><Menu name="M" system="true">)"
                            R"(<Item command="A"/><Separator/><Item command="B" visible="false"/></Menu></ContextMenuInfos>)"));
  ASSERT_NE(menus.Find("M"), nullptr);
  EXPECT_TRUE(menus.Find("M")->IsSystem);
  EXPECT_EQ(menus.Find("M")->Items, (std::vector<ContextMenuItem>{{"A", true}, {"", true}, {"B", false}}));
}

}  // namespace
