// The progress bar's forwarding and debug texts, the nested wait cursor, parallel sections
// and the modifier keys.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "FeedbackFixture.h"
#include "fakes/FakeCursorHost.h"
#include "fakes/FakeForm.h"
#include "fakes/FakeKeyboardHost.h"
#include "support/TempDir.h"
#include "halvex/application/feedback/ModifierKeys.h"
#include "halvex/application/feedback/ParallelProcessing.h"
#include "halvex/application/feedback/ProgressBar.h"
#include "halvex/application/feedback/WaitCursor.h"
#include "halvex/tools/host/HostServices.h"

namespace Halvex::Application {
namespace {

using Testing::Lines;
using Testing::SetDebug;

class ProgressBarTest : public Testing::FeedbackTest {};

// Each call uses its own maximum, 250 to 254, so a start text can be matched to the call it
// belongs to. The expected lines also show that the last number, 99, does not reach the status
// bar, that forwarding comes before the text, and that the two-argument start has no maximum and
// writes no text. An owner form is recorded by its name, a null one as null.
TEST_F(ProgressBarTest, EveryStartForwardsItsArgumentsAndAllButTheShortOneWriteTheStartText) {
  SetDebug(true, {"ProgressBar"});
  Fakes::FakeForm owner;
  owner.name = "Owner";
  ProgressBar::Start(1, 2, 0, 250, 5, 99);
  ProgressBar::Start(true, "Copy", 1, 2, 0, 251, 5, 99, "Title", &owner);
  ProgressBar::Start(false, "Copy", 1, 2, 0, 252, 5, 99);
  ProgressBar::Start(true, "Zip", 0, 253, 1, 99, "Title", nullptr);
  ProgressBar::Start(false, "Zip", 0, 254, 1, 99);
  ProgressBar::Start(true, "Short");
  EXPECT_EQ(Calls(), (Lines{
                         "StatusBar.StartProgress(1, 2, 0, 250, 5)",
                         "MessageBar.Debug(\"ProgressBar.Start [ maximum = 250 ]\")",
                         "StatusBar.StartProgress(true, \"Copy\", 1, 2, 0, 251, 5, \"Title\", Owner)",
                         "MessageBar.Debug(\"ProgressBar.Start [ maximum = 251 ]\")",
                         "StatusBar.StartProgress(false, \"Copy\", 1, 2, 0, 252, 5)",
                         "MessageBar.Debug(\"ProgressBar.Start [ maximum = 252 ]\")",
                         "StatusBar.StartProgress(true, \"Zip\", 0, 253, 1, \"Title\", null)",
                         "MessageBar.Debug(\"ProgressBar.Start [ maximum = 253 ]\")",
                         "StatusBar.StartProgress(false, \"Zip\", 0, 254, 1)",
                         "MessageBar.Debug(\"ProgressBar.Start [ maximum = 254 ]\")",
                         "StatusBar.StartProgress(true, \"Short\")",
                     }));
}

TEST_F(ProgressBarTest, TheEndTextComesFirstWithThePositionReadThen) {
  SetDebug(true, {"ProgressBar"});
  ProgressBar::Start(false, "Copy", 0, 250, 1, 10);
  // Drops the lines recorded by Start, so the list below holds just what Set and End do.
  mainForm->calls.clear();
  ProgressBar::Set(120);
  // End reads the position before it ends the bar, because the text has to show where the bar
  // stood. Without an argument it forwards false. The fake keeps its value after the end, so the
  // second End reports 120 as well.
  ProgressBar::End();
  ProgressBar::End(true);
  EXPECT_EQ(Calls(), (Lines{"StatusBar.SetProgressValue(120) -> false", "StatusBar.GetProgressValue() -> 120",
                            "MessageBar.Debug(\"ProgressBar.End [ position = 120 ]\")",
                            "StatusBar.EndProgress(false)", "StatusBar.GetProgressValue() -> 120",
                            "MessageBar.Debug(\"ProgressBar.End [ position = 120 ]\")",
                            "StatusBar.EndProgress(true)"}));
}

// Two separate conditions are checked: the ProgressBar flag and the run mode. Without the flag End
// does not even ask for the position. With the flag in batch mode the position is still read,
// which is why GetProgressValue appears once in the list, but no text comes out.
TEST_F(ProgressBarTest, NoDebugTextsWithoutTheFlagOrInBatchMode) {
  SetDebug(true);  // general switch only
  ProgressBar::Start(0, 1, 0, 10, 1, 1);
  ProgressBar::End();
  SetDebug(true, {"ProgressBar"});
  Testing::SetRunMode(RunModeFlags::Batch);
  ProgressBar::Start(0, 1, 0, 10, 1, 1);
  ProgressBar::End();
  EXPECT_EQ(Calls(), (Lines{"StatusBar.StartProgress(0, 1, 0, 10, 1)", "StatusBar.EndProgress(false)",
                            "StatusBar.StartProgress(0, 1, 0, 10, 1)", "StatusBar.GetProgressValue() -> 0",
                            "StatusBar.EndProgress(false)"}));
}

TEST_F(ProgressBarTest, TheOtherMembersForwardAndAnswerUnchanged) {
  Fakes::FakeForm control;
  control.name = "View";
  // Dialog, Enabled, Stop and the other answers are set to something other than the neutral null
  // or false, so a member that fails to ask the window cannot pass by accident. The first four
  // reads leave no line in the recorded calls.
  mainForm->progressDialog = std::make_shared<Fakes::FakeForm>();
  mainForm->performStepResult = true;
  mainForm->isCancelProgress = true;
  mainForm->enabledProgress = true;
  mainForm->stopProgress = true;
  mainForm->disabledWaitCursor = true;
  EXPECT_EQ(ProgressBar::Dialog(), mainForm->progressDialog);
  EXPECT_TRUE(ProgressBar::Enabled());
  EXPECT_TRUE(ProgressBar::Stop());
  EXPECT_TRUE(ProgressBar::DisabledWaitCursor());
  ProgressBar::SetStop(false);
  ProgressBar::SetDisabledWaitCursor(false);
  // The value is traced through four calls: Set makes it 3, PerformStep 4, SetForParallel 7 and
  // PerformStepForParallel 8, which is what Get returns. The setters and the steps answer
  // differently here, so mixed-up results would show.
  EXPECT_FALSE(ProgressBar::Set(3));
  EXPECT_TRUE(ProgressBar::PerformStep());
  EXPECT_FALSE(ProgressBar::SetForParallel(7));
  EXPECT_TRUE(ProgressBar::PerformStepForParallel());
  EXPECT_EQ(ProgressBar::Get(), 8);
  EXPECT_TRUE(ProgressBar::IsCancel());
  ProgressBar::EscapeKeyDown();
  EXPECT_TRUE(ProgressBar::IsEscapeKeyDown());
  ProgressBar::ClearEscapeKeyDown();
  ProgressBar::SetInvalidateControl(&control);
  // Null is a valid argument and has to reach the status bar as well, as the last expected line
  // shows.
  ProgressBar::SetInvalidateControl(nullptr);
  EXPECT_EQ(Calls(), (Lines{"StatusBar.SetStopProgress(false)", "StatusBar.SetDisabledWaitCursor(false)",
                            "StatusBar.SetProgressValue(3) -> false", "StatusBar.PerformStepProgressValue() -> true",
                            "StatusBar.SetProgressValueForParallel(7) -> false",
                            "StatusBar.PerformStepProgressValueForParallel() -> true",
                            "StatusBar.GetProgressValue() -> 8", "StatusBar.IsCancelProgress() -> true",
                            "StatusBar.EscapeKeyDown()", "StatusBar.IsEscapeKeyDown() -> true",
                            "StatusBar.ClearEscapeKeyDown()", "StatusBar.SetInvalidateControl(View)",
                            "StatusBar.SetInvalidateControl(null)"}));
}

TEST_F(ProgressBarTest, BeforeTheHostWindowNothingIsForwardedAndTheAnswersAreNeutral) {
  ForgetWindow();
  ProgressBar::Start(true, "Backup", 0, 10, 1, 1);
  // The value is not kept for later: Stop still answers false below, as there is no window to hold
  // it.
  ProgressBar::SetStop(true);
  EXPECT_EQ(ProgressBar::Dialog(), nullptr);
  EXPECT_FALSE(ProgressBar::Enabled());
  EXPECT_FALSE(ProgressBar::Stop());
  EXPECT_FALSE(ProgressBar::Set(5));
  EXPECT_FALSE(ProgressBar::PerformStep());
  EXPECT_FALSE(ProgressBar::IsCancel());
  EXPECT_EQ(ProgressBar::Get(), 0);
  ProgressBar::End();
  EXPECT_TRUE(Calls().empty());
}

// Gives each test its own fake cursor host, which records the current cursor and the list of
// changes made to it.
class WaitCursorTest : public ::testing::Test {
 protected:
  void SetUp() override { Tools::HostServices::SetCursor(cursor); }
  std::shared_ptr<Fakes::FakeCursorHost> cursor = std::make_shared<Fakes::FakeCursorHost>();
  const Tools::Cursor before{"Cross", ""};
  // The second part is the path of a cursor file. It stays empty as long as the application has
  // loaded no wait cursor of its own.
  const Tools::Cursor wait{"WaitCursor", ""};
};

// The count runs 1, 2, 1, 0. The cursor is swapped on the step from 0 to 1 and put back on the
// step from 1 to 0; the steps between touch only the count.
TEST_F(WaitCursorTest, OnlyTheOutermostSectionChangesTheCursor) {
  cursor->current = before;
  WaitCursor::Start();
  WaitCursor::Start();
  EXPECT_EQ(cursor->current, wait);
  WaitCursor::End();
  EXPECT_EQ(cursor->current, wait);
  EXPECT_EQ(WaitCursor::Count(), 1);
  WaitCursor::End();
  EXPECT_EQ(cursor->current, before);
  // The list of changes is checked besides the current cursor, because an inner Start that set the
  // wait cursor again would leave the current one looking right.
  EXPECT_EQ(cursor->changes, (std::vector<Tools::Cursor>{wait, before}));
}

TEST_F(WaitCursorTest, TheApplicationsWaitCursorIsUsedOnceLoaded) {
  const Halvex::Testing::TempDir folder;
  const std::string file = folder.Write("WaitCursor.cur", "cursor");
  auto cursors = std::make_shared<Tools::Cursors>();
  cursors->Load(folder.Path());
  // Start takes the cursor from this shared state, so the set has to be in place before the
  // section opens.
  Detail::FacadeState().cursors = cursors;
  WaitCursor::Start();
  EXPECT_EQ(cursor->current, (Tools::Cursor{"WaitCursor", file}));
  // Balances the Start, so the test leaves no open section behind.
  WaitCursor::End();
}

TEST_F(WaitCursorTest, ASectionRestoresTheCursorAlsoWhenItThrows) {
  cursor->current = before;
  try {
    // The sections need names: an unnamed temporary would end at its own semicolon. Unwinding
    // destroys inner first and outer second, so the count goes 2, 1, 0 and the cursor is back
    // before the handler is entered.
    const WaitCursor::Section outer;
    const WaitCursor::Section inner;
    EXPECT_EQ(WaitCursor::Count(), 2);
    throw std::runtime_error("failed inside");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(WaitCursor::Count(), 0);
  EXPECT_EQ(cursor->current, before);
}

TEST_F(WaitCursorTest, AStrayEndDoesNotKeepTheNextSectionFromShowingTheCursor) {
  cursor->current = before;
  // The count must stay at 0 here. If it fell to -1, the following Start would only bring it to 0
  // and would not be taken for the outermost one.
  WaitCursor::End();
  EXPECT_EQ(WaitCursor::Count(), 0);
  WaitCursor::Start();
  EXPECT_EQ(cursor->current, wait);
  WaitCursor::End();
  EXPECT_EQ(cursor->current, before);
}

TEST_F(WaitCursorTest, WithoutACursorServiceOnlyTheCountChanges) {
  // Start finds no service, so it counts the section but saves no cursor. End later brings the
  // count to 0 with a service present and must not set a cursor that was never saved.
  Tools::HostServices::SetCursor(nullptr);
  WaitCursor::Start();
  Tools::HostServices::SetCursor(cursor);  // installed in the middle: nothing to restore
  WaitCursor::End();
  EXPECT_TRUE(cursor->changes.empty());
  EXPECT_EQ(WaitCursor::Count(), 0);
}

TEST(ParallelProcessingTest, EnabledWhileASectionIsOpen) {
  EXPECT_FALSE(ParallelProcessing::Enabled());
  ParallelProcessing::Start();
  ParallelProcessing::Start();
  // Two starts and one end leave one section open, so the answer is still true; the second End
  // closes it.
  ParallelProcessing::End();
  EXPECT_TRUE(ParallelProcessing::Enabled());
  ParallelProcessing::End();
  EXPECT_FALSE(ParallelProcessing::Enabled());
  ParallelProcessing::End();  // stray: ignored
  {
    // If the stray End above had pushed the count to -1, this section would only reach 0 and
    // Enabled would answer false. The inner braces end the section before the last check.
    const ParallelProcessing::Section section;
    EXPECT_TRUE(ParallelProcessing::Enabled());
  }
  EXPECT_FALSE(ParallelProcessing::Enabled());
}

TEST(ModifierKeysTest, AnswersFromTheHeldKeysReadOnEveryCall) {
  using Tools::Keys;
  auto keyboard = std::make_shared<Fakes::FakeKeyboardHost>();
  Tools::HostServices::SetKeyboard(keyboard);
  // Each row gives the held keys and the seven expected answers. With Shift and Control together
  // both plain questions are true and neither "only" question is. The last row adds a key code to
  // Alt: it must be ignored, so AltOnly stays true.
  const struct {
    Keys held;
    bool none, shift, ctrl, alt, shiftOnly, ctrlOnly, altOnly;
  } cases[] = {
      {Keys::None, true, false, false, false, false, false, false},
      {Keys::Shift, false, true, false, false, true, false, false},
      {Keys::Control, false, false, true, false, false, true, false},
      {Keys::Alt, false, false, false, true, false, false, true},
      {Keys::Shift | Keys::Control, false, true, true, false, false, false, false},
      {Keys::Shift | Keys::Control | Keys::Alt, false, true, true, true, false, false, false},
      {Keys::Alt | static_cast<Keys>(0x41), false, false, false, true, false, false, true},  // a key code beside
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<uint32_t>(c.held));
    keyboard->held = c.held;
    EXPECT_EQ(ModifierKeys::None(), c.none);
    EXPECT_EQ(ModifierKeys::Shift(), c.shift);
    EXPECT_EQ(ModifierKeys::Ctrl(), c.ctrl);
    EXPECT_EQ(ModifierKeys::Alt(), c.alt);
    EXPECT_EQ(ModifierKeys::ShiftOnly(), c.shiftOnly);
    EXPECT_EQ(ModifierKeys::CtrlOnly(), c.ctrlOnly);
    EXPECT_EQ(ModifierKeys::AltOnly(), c.altOnly);
  }
  // Seven rows with seven questions each make 49 reads, so each question asks the keyboard exactly
  // once and no answer is remembered between calls.
  EXPECT_EQ(keyboard->reads, 7 * 7);
  // Without a keyboard service the answers are those for no key held.
  Tools::HostServices::SetKeyboard(nullptr);
  EXPECT_TRUE(ModifierKeys::None());
  EXPECT_FALSE(ModifierKeys::Shift());
}

}  // namespace
}  // namespace Halvex::Application
