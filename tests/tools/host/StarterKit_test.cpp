#include "halvex/tools/host/StarterKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Halvex::Tools {
namespace {

TEST(BasicFormTest, ChildPointsGoThroughEveryParentToTheScreen) {
  BasicForm top("Top");
  top.SetBounds({100, 50, 400, 300});
  BasicControl panel("Panel");
  panel.SetParent(&top);
  panel.SetBounds({10, 20, 100, 100});
  BasicControl button("Button");
  button.SetParent(&panel);
  button.SetBounds({3, 4, 20, 10});

  EXPECT_EQ(button.PointToScreen({1, 1}), (Point{114, 75}));
  EXPECT_EQ(button.PointToClient({114, 75}), (Point{1, 1}));
  EXPECT_EQ(top.PointToClient({100, 50}), (Point{0, 0}));
  EXPECT_EQ(button.ClientRectangle(), (Rectangle{0, 0, 20, 10}));
}

TEST(BasicFormTest, IsHiddenWithoutHandleUntilTheHostGivesOne) {
  BasicForm form("Options", "Options");
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(form.IsHandleCreated());
  EXPECT_EQ(form.SendMessage(0x000B, 0, 0), 0);
  EXPECT_FALSE(form.PostMessage(0x0112, 0, 0));
  form.SetHandle(42);
  EXPECT_TRUE(form.IsHandleCreated());
}

TEST(BasicFormTest, ShowDialogAnswersCancelWithoutShowingAndCloseRaisesFormClosed) {
  BasicForm form("Dialog");
  int shown = 0, closed = 0;
  form.Shown.Add([&](Form&) { ++shown; });
  form.FormClosed.Add([&](Form&) { ++closed; });

  EXPECT_EQ(form.ShowDialog(nullptr), DialogResult::Cancel);
  EXPECT_EQ(form.DialogResult(), DialogResult::Cancel);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(closed, 0);

  form.SetVisible(true);
  form.Close();
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(closed, 1);
}

TEST(BasicFormTest, PropertiesAreKeptByName) {
  BasicControl control("C");
  EXPECT_TRUE(control.SetProperty("MicrosoftTabletPenServiceProperty", 1));
  EXPECT_TRUE(control.SetProperty("MicrosoftTabletPenServiceProperty", 3));
  EXPECT_EQ(control.Properties().at("MicrosoftTabletPenServiceProperty"), 3);
  EXPECT_TRUE(control.RemoveProperty("MicrosoftTabletPenServiceProperty"));
  EXPECT_FALSE(control.RemoveProperty("MicrosoftTabletPenServiceProperty"));
}

// Records the hooks a toolkit host overrides.
class RecordingStatusBar : public BasicStatusBar {
 public:
  std::vector<std::string> events;
  bool interrupted = false;

 protected:
  void OnProgressStarted(const ProgressState& s) override {
    events.push_back("start " + s.Message + " " + std::to_string(s.Percent()));
  }
  void OnProgressChanged(const ProgressState& s) override { events.push_back("move " + std::to_string(s.Value)); }
  void OnProgressEnded(const ProgressState& s, bool update) override {
    events.push_back(std::string("end ") + (update ? "update " : "") + (s.Cancelled ? "cancelled" : "done"));
  }
  bool CancelRequested() const override { return interrupted; }
};

TEST(BasicStatusBarTest, ValuesStayInTheRangeAndHooksSeeOnlyChanges) {
  RecordingStatusBar bar;
  bar.StartProgress(true, "Copy", 0, 10, 4);
  EXPECT_TRUE(bar.EnabledProgress());
  EXPECT_FALSE(bar.PerformStepProgressValue());
  EXPECT_FALSE(bar.PerformStepProgressValue());
  EXPECT_FALSE(bar.PerformStepProgressValue());  // 12 is beyond the end: 10
  EXPECT_EQ(bar.GetProgressValue(), 10);
  EXPECT_FALSE(bar.SetProgressValue(10));  // no change, no hook
  EXPECT_FALSE(bar.SetProgressValueForParallel(-5));
  EXPECT_EQ(bar.GetProgressValue(), 0);
  bar.EndProgress(true);
  bar.EndProgress(true);  // a second end is no run's end
  EXPECT_FALSE(bar.EnabledProgress());
  EXPECT_EQ(bar.events,
            (std::vector<std::string>{"start Copy 0", "move 4", "move 8", "move 10", "move 0", "end update done"}));
}

TEST(BasicStatusBarTest, EveryStartOverloadKeepsItsRange) {
  struct Case {
    const char* name;
    void (*start)(BasicStatusBar&);
    int value, minimum, maximum, step;
  };
  const Case cases[] = {
      {"values", [](BasicStatusBar& b) { b.StartProgress(5, 8, 2, 9, 3); }, 5, 2, 9, 3},
      {"dialog", [](BasicStatusBar& b) { b.StartProgress(true, "m", 1, 2, 0, 4, 1, "T", nullptr); }, 1, 0, 4, 1},
      {"message values", [](BasicStatusBar& b) { b.StartProgress(false, "m", 30, 40, 0, 20, 2); }, 20, 0, 20, 2},
      {"range dialog", [](BasicStatusBar& b) { b.StartProgress(true, "m", 3, 7, 2, "T", nullptr); }, 3, 3, 7, 2},
      {"range", [](BasicStatusBar& b) { b.StartProgress(true, "m", -4, 4, 1); }, -4, -4, 4, 1},
      {"message", [](BasicStatusBar& b) { b.StartProgress(true, "m"); }, 0, 0, 100, 1},
      {"inverted", [](BasicStatusBar& b) { b.StartProgress(true, "m", 5, 1, 1); }, 5, 5, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BasicStatusBar bar;
    c.start(bar);
    const ProgressState s = bar.State();
    EXPECT_EQ(s.Value, c.value);
    EXPECT_EQ(s.Minimum, c.minimum);
    EXPECT_EQ(s.Maximum, c.maximum);
    EXPECT_EQ(s.Step, c.step);
  }
}

TEST(BasicStatusBarTest, PercentCoversTheWholeRange) {
  ProgressState s;
  s.Minimum = -10;
  s.Maximum = 10;
  s.Value = 0;
  EXPECT_EQ(s.Percent(), 50);
  s.Value = 10;
  EXPECT_EQ(s.Percent(), 100);
  s.Minimum = s.Maximum = 3;
  EXPECT_EQ(s.Percent(), 100);
  s.Minimum = -2'000'000'000;
  s.Maximum = 2'000'000'000;
  s.Value = 1'000'000'000;
  EXPECT_EQ(s.Percent(), 75);  // no overflow on wide ranges
}

TEST(BasicStatusBarTest, EachCancelSourceStopsTheRunAndANewRunStartsClear) {
  struct Case {
    const char* name;
    void (*cancel)(RecordingStatusBar&);
    bool clearedByStart;
  };
  const Case cases[] = {
      {"cancel button", [](RecordingStatusBar& b) { b.RequestCancel(); }, true},
      {"stop flag", [](RecordingStatusBar& b) { b.SetStopProgress(true); }, true},
      {"escape key", [](RecordingStatusBar& b) { b.EscapeKeyDown(); }, false},
      {"host source", [](RecordingStatusBar& b) { b.interrupted = true; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingStatusBar bar;
    bar.StartProgress(true, "Zip", 0, 10, 1);
    EXPECT_FALSE(bar.IsCancelProgress());
    c.cancel(bar);
    EXPECT_TRUE(bar.IsCancelProgress());
    EXPECT_TRUE(bar.PerformStepProgressValue());
    EXPECT_TRUE(bar.SetProgressValueForParallel(5));
    bar.EndProgress(false);
    EXPECT_EQ(bar.events.back(), "end cancelled");
    bar.StartProgress(true, "Again", 0, 10, 1);
    EXPECT_EQ(bar.IsCancelProgress(), !c.clearedByStart);
  }
}

TEST(BasicStatusBarTest, EscapeKeyIsKeptUntilCleared) {
  BasicStatusBar bar;
  bar.EscapeKeyDown();
  EXPECT_TRUE(bar.IsEscapeKeyDown());
  bar.ClearEscapeKeyDown();
  EXPECT_FALSE(bar.IsEscapeKeyDown());
  EXPECT_FALSE(bar.IsCancelProgress());
}

TEST(BasicMainFormTest, IsAHiddenWindowWithoutShortcutBarAndRunsNoCommand) {
  BasicMainForm window;
  EXPECT_EQ(window.Name(), "MainForm");
  EXPECT_FALSE(window.Visible());
  EXPECT_FALSE(window.CreatedShortcutBar());
  EXPECT_EQ(window.ShortcutBar(), nullptr);
  CommandStatus status;
  status.SetEnabled(true);
  window.OnCommandStatus("Cmd.Operation.RepeatTemp", status);
  EXPECT_FALSE(status.Enabled());
  EXPECT_FALSE(window.OpenHyperLink("https://example.org/"));
  window.StatusBar().StartProgress(false, "Load");
  EXPECT_TRUE(window.StatusBar().EnabledProgress());
  window.SetHelpTopicControl(&window);
  EXPECT_EQ(window.HelpTopicControl(), &window);
}

TEST(BasicMainFormTest, AHostReplacesOnlyTheMessageBar) {
  struct Bar : BasicMessageBar {
    std::vector<std::string> lines;
    void Warning(const std::string& text) override { lines.push_back(text); }
  };
  struct Window : BasicMainForm {
    Bar bar;
    IMainFormMessageBar& MessageBar() override { return bar; }
  };
  Window window;
  window.MessageBar().Warning("disk almost full");
  window.MessageBar().Normal("dropped");
  EXPECT_EQ(window.bar.lines, std::vector<std::string>{"disk almost full"});
}

TEST(BasicHostServicesTest, AnswersAreThoseOfABatchRun) {
  BasicMessageBoxHost box;
  EXPECT_EQ(box.Show(nullptr, "Save?", "Vandu", MessageBoxButtons::YesNo, MessageBoxIcon::Question,
                     MessageBoxDefaultButton::Button1, MessageBoxOptions::None),
            DialogResult::Cancel);
  BasicOpenFileDialog open;
  EXPECT_EQ(open.ShowDialog(nullptr), DialogResult::Cancel);
  EXPECT_EQ(open.FileName(), "");
  BasicSaveFileDialog save;
  EXPECT_EQ(save.ShowDialog(nullptr), DialogResult::Cancel);
  BasicCommonDialog folder;
  EXPECT_EQ(folder.ShowDialog(nullptr), DialogResult::Cancel);
  EXPECT_EQ(BasicKeyboardHost().ModifierKeys(), Keys::None);
  BasicCursorHost cursor;
  cursor.SetCurrent({"WaitCursor", ""});
  EXPECT_EQ(cursor.Current().Name, "WaitCursor");
}

TEST(BasicHostServicesTest, RegisteredClipboardFormatsAreNumberedOncePerName) {
  BasicClipboardHost clipboard;
  const uint32_t copyData = clipboard.RegisterFormat("Vandu CopyData Stream Ver3.0");
  EXPECT_EQ(copyData, 0xC000u);
  EXPECT_EQ(clipboard.RegisterFormat("Other"), 0xC001u);
  EXPECT_EQ(clipboard.RegisterFormat("Vandu CopyData Stream Ver3.0"), copyData);
  EXPECT_EQ(clipboard.RegisterFormat(""), 0u);
  ASSERT_TRUE(clipboard.Open());
  EXPECT_EQ(clipboard.EnumFormats(0), 0u);
}

TEST(BasicHostServicesTest, ContextMenusShowAtScreenPositionsUntilDisposed) {
  struct Menu : BasicContextMenuStrip {
    std::vector<Point> shown;
    std::vector<ToolStripDropDownDirection> directions;
    void ShowAt(const Point& p, ToolStripDropDownDirection d) override {
      shown.push_back(p);
      directions.push_back(d);
    }
  };
  BasicForm form("F");
  form.SetBounds({100, 200, 50, 50});
  Menu menu;
  menu.Show(form, Point{1, 2}, ToolStripDropDownDirection::AboveLeft);
  menu.Show(form, 3, 4);
  menu.Show(form, Point{5, 6});
  menu.Show(Point{7, 8}, ToolStripDropDownDirection::Right);
  menu.Show(9, 10);
  menu.Show(Point{11, 12});
  EXPECT_EQ(menu.shown, (std::vector<Point>{{101, 202}, {103, 204}, {105, 206}, {7, 8}, {9, 10}, {11, 12}}));
  EXPECT_EQ(menu.directions[0], ToolStripDropDownDirection::AboveLeft);
  EXPECT_EQ(menu.directions[1], ToolStripDropDownDirection::Default);
  menu.Dispose();
  menu.Show(1, 1);
  EXPECT_TRUE(menu.IsDisposed());
  EXPECT_EQ(menu.shown.size(), 6u);
}

}  // namespace
}  // namespace Halvex::Tools
