// The recording main window is what other suites check their calls against, so its log
// format and its answers are pinned down here.

#include "fakes/FakeMainForm.h"

#include <gtest/gtest.h>

#include "fakes/FakeForm.h"

namespace Halvex::Fakes {
namespace {

using Lines = std::vector<std::string>;

// All parts of the window write to one list, so order can be checked across them. Texts are logged
// in quotes and flags without.
TEST(FakeMainFormTest, LogsMessageBarCallsInOrder) {
  FakeMainForm main;
  main.MessageBar().Error("e");
  main.MessageBar().Information("i", true);
  main.MessageBar().Debug("d");
  EXPECT_EQ(main.calls, (Lines{"MessageBar.Error(\"e\")", "MessageBar.Information(\"i\", true)",
                               "MessageBar.Debug(\"d\")"}));
}

// A command that is not listed is switched off explicitly, and the log line carries the answer
// after the arrow. Each status object gets only its own command's answer.
TEST(FakeMainFormTest, CommandStatusEnablesExactlyTheConfiguredCommands) {
  FakeMainForm main;
  main.enabledCommands = {"Cmd.A"};
  Tools::CommandStatus a, b;
  main.OnCommandStatus("Cmd.A", a);
  main.OnCommandStatus("Cmd.B", b);
  EXPECT_TRUE(a.Enabled());
  EXPECT_FALSE(b.Enabled());
  EXPECT_EQ(main.calls, (Lines{"OnCommandStatus(\"Cmd.A\") -> true", "OnCommandStatus(\"Cmd.B\") -> false"}));
}

TEST(FakeMainFormTest, StatusBarKeepsAProgressPosition) {
  FakeMainForm main;
  auto& bar = main.StatusBar();
  bar.StartProgress(false, "m", 0, 100, 5);
  EXPECT_TRUE(bar.EnabledProgress());
  bar.PerformStepProgressValue();
  bar.PerformStepProgressValue();
  // The position starts at 0 and each step adds the 5 given to StartProgress, so two steps make
  // 10.
  EXPECT_EQ(bar.GetProgressValue(), 10);
  bar.EndProgress(true);
  EXPECT_FALSE(bar.EnabledProgress());
  // Only the first and last lines are compared, so the log of the steps in between is left open.
  EXPECT_EQ(main.calls.front(), "StatusBar.StartProgress(false, \"m\", 0, 100, 5)");
  EXPECT_EQ(main.calls.back(), "StatusBar.EndProgress(true)");
}

// An absent text is logged as null without quotes, which keeps it apart from a text that reads
// "null".
TEST(FakeMainFormTest, ShortcutBarWritesAbsentTextsAsNullAndIsAbsentUntilCreated) {
  FakeMainForm main;
  main.ShortcutBar()->AddItem("Cmd.X", std::nullopt, std::nullopt, std::nullopt, "Cmd.X", std::nullopt);
  EXPECT_EQ(main.calls.back(), "ShortcutBar.AddItem(\"Cmd.X\", null, null, null, \"Cmd.X\", null)");
  // This switch makes the accessor return a null pointer, so a suite can test callers that run
  // before the bar exists.
  main.createdShortcutBar = false;
  EXPECT_EQ(main.ShortcutBar(), nullptr);
}

TEST(FakeMainFormTest, ToolTipAndHelpTopicNameTheControl) {
  FakeMainForm main;
  FakeForm dialog;
  dialog.name = "Options";
  main.ToolTip().SetByCommand(dialog, "Cmd.Y", 2, true);
  main.SetHelpTopicControl(&dialog);
  // The field holds the address of the control itself, while the log names it by its name field,
  // without quotes.
  EXPECT_EQ(main.helpTopicControl, &dialog);
  EXPECT_EQ(main.calls, (Lines{"ToolTip.SetByCommand(Options, \"Cmd.Y\", 2, true)", "SetHelpTopicControl(Options)"}));
}

}  // namespace
}  // namespace Halvex::Fakes
