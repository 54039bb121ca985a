// Context menus disposing the one shown before, and tool-tip forwarding.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FeedbackFixture.h"
#include "fakes/FakeContextMenuStrip.h"
#include "fakes/FakeForm.h"
#include "halvex/application/feedback/ContextMenu.h"
#include "halvex/application/feedback/ToolTip.h"

namespace Halvex::Application {
namespace {

using Fakes::FakeContextMenuStrip;
using Testing::Lines;
using Tools::ToolStripDropDownDirection;

TEST(ContextMenuTest, ThePreviousMenuIsDisposedBeforeTheNextIsShown) {
  // Both menus write to one log, so the order of calls between them can be checked and not just
  // the calls on each.
  auto log = std::make_shared<std::vector<std::string>>();
  auto a = std::make_shared<FakeContextMenuStrip>("A", log);
  auto b = std::make_shared<FakeContextMenuStrip>("B", log);
  Fakes::FakeForm control;
  control.name = "View";
  ContextMenu::Show(a, control, {1, 2}, ToolStripDropDownDirection::BelowRight);
  ContextMenu::Show(b, control, 3, 4);
  ContextMenu::Show(a, control, Tools::Point{5, 6});
  ContextMenu::Show(b, Tools::Point{7, 8}, ToolStripDropDownDirection::Left);
  ContextMenu::Show(a, 9, 10);
  ContextMenu::Show(b, Tools::Point{11, 12});
  // Alternating the menus makes every Show after the first replace a different menu, so a Dispose
  // stands before each of them, whichever overload is used. The directions are logged as numbers:
  // BelowRight as 3 and Left as 4.
  EXPECT_EQ(*log, (Lines{"A.Show(View, (1, 2), 3)", "A.Dispose()", "B.Show(View, 3, 4)", "B.Dispose()",
                         "A.Show(View, (5, 6))", "A.Dispose()", "B.Show((7, 8), 4)", "B.Dispose()", "A.Show(9, 10)",
                         "A.Dispose()", "B.Show((11, 12))"}));
  EXPECT_EQ(ContextMenu::lastContextMenu(), b);
}

TEST(ContextMenuTest, TheSameMenuTwiceIsShownAgainAndNotDisposed) {
  auto a = std::make_shared<FakeContextMenuStrip>("A");
  ContextMenu::Show(a, 1, 1);
  // Disposing the previous menu here would dispose the very one about to be shown, so the same
  // object has to be recognized.
  ContextMenu::Show(a, 2, 2);
  EXPECT_EQ(a->Log(), (Lines{"A.Show(1, 1)", "A.Show(2, 2)"}));
  EXPECT_FALSE(a->IsDisposed());
}

TEST(ContextMenuTest, ANullMenuChangesNothing) {
  auto a = std::make_shared<FakeContextMenuStrip>("A");
  ContextMenu::Show(a, 1, 1);
  // A null menu neither disposes the remembered one nor takes its place.
  ContextMenu::Show(nullptr, 2, 2);
  EXPECT_FALSE(a->IsDisposed());
  EXPECT_EQ(ContextMenu::lastContextMenu(), a);
}

TEST(ContextMenuTest, TheLastMenuStaysAliveUntilTheNextIsShown) {
  // A weak pointer observes the menu without keeping it alive. Once the inner block ends, the
  // reference held by ContextMenu is what keeps A from expiring, and showing B releases it.
  std::weak_ptr<FakeContextMenuStrip> watched;
  {
    auto a = std::make_shared<FakeContextMenuStrip>("A");
    watched = a;
    ContextMenu::Show(a, 1, 1);
  }
  ASSERT_FALSE(watched.expired());
  ContextMenu::Show(std::make_shared<FakeContextMenuStrip>("B"), 1, 1);
  EXPECT_TRUE(watched.expired());
}

class ToolTipTest : public Testing::FeedbackTest {};

// The log shows which overload reached the main window: the command call without the flag is
// logged with three arguments, the other with four.
TEST_F(ToolTipTest, ForwardsEveryOverloadUnchanged) {
  Fakes::FakeForm control;
  control.name = "Button";
  ToolTip::Set(control, "Tip.Id", 2);
  ToolTip::Set(control, "Title", "Text", 0);
  ToolTip::SetByCommand(control, "Cmd.Open", 1);
  ToolTip::SetByCommand(control, "Cmd.Save", 3, true);
  EXPECT_EQ(Calls(), (Lines{"ToolTip.Set(Button, \"Tip.Id\", 2)", "ToolTip.Set(Button, \"Title\", \"Text\", 0)",
                            "ToolTip.SetByCommand(Button, \"Cmd.Open\", 1)",
                            "ToolTip.SetByCommand(Button, \"Cmd.Save\", 3, true)"}));
}

TEST_F(ToolTipTest, DoesNothingBeforeTheHostWindow) {
  // Undoes the StoreWindow from SetUp. The fixture still owns mainForm, so its call list can be
  // read and must be empty.
  ForgetWindow();
  Fakes::FakeForm control;
  ToolTip::Set(control, "Tip.Id", 2);
  ToolTip::SetByCommand(control, "Cmd.Save", 3, true);
  EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace Halvex::Application
