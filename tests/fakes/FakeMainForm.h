/*
 * Library code calls the window's interface; the call updates a few plain fields, adds a line to
 * the log and returns an answer taken from those fields. The message, status, tool tip and
 * shortcut bars are nested classes that hold a reference to the window and no state of their own,
 * so a test sets and reads everything on the window itself. Answers are set before the code under
 * test runs and the log is compared afterwards. Some simple getters leave no line, so a test
 * cannot see from the log that they were read.
 */
#pragma once
// A main window that records every call the library makes on it, its message bar, status
// bar, tool tip and shortcut bar, in one ordered log of readable lines such as
//   MessageBar.Information("Saved", true)
//   StatusBar.StartProgress(true, "Copy", 0, 10, 1)
//   OnCommandStatus("Cmd.Operation.RepeatTemp") -> false
// Texts are quoted, absent texts read null, a control reads as its Name(), an image as
// bitmap(WxH). The answers of the host are fields a test sets beforehand.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fakes/FakeForm.h"
#include "halvex/tools/host/MainForm.h"

namespace Halvex::Fakes {

class FakeMainForm : public FakeFormOf<Tools::MainForm> {
 public:
  // --- the ordered call log
  std::vector<std::string> calls;

  // --- answers and state
  std::set<std::string> enabledCommands;  // OnCommandStatus enables exactly these
  bool openHyperLinkResult = true;
  Tools::Control* helpTopicControl = nullptr;
  // When false, ShortcutBar() answers null, though the bar object exists all the same; setting it
  // back to true brings the same bar back.
  bool createdShortcutBar = true;
  // status bar
  std::shared_ptr<Tools::Form> progressDialog;
  bool disabledWaitCursor = false;
  bool enabledProgress = false;
  bool stopProgress = false;
  // The start value after StartProgress, then whatever was set or stepped to. It is not held
  // within minimum and maximum, so a test sees the raw value.
  int progressValue = 0;
  // Taken from the latest StartProgress; 1 before any.
  int progressStep = 1;
  bool setProgressValueResult = false;  // false: not cancelled
  bool performStepResult = false;
  // Independent of the results above: setting it does not make SetProgressValue answer true. To
  // play a cancelling user, a test sets each answer that the code under test asks for.
  bool isCancelProgress = false;
  bool escapeKeyDown = false;
  // shortcut bar
  bool editShortcut = false;
  bool addItemWithDialogCopyResult = true;
  std::string newLibraryFilename = "Library1";
  bool sharingStartResult = true;
  bool sharingEndResult = true;

  // The parts receive the window while it is still being built, which works because they just
  // store the reference. The name belongs to the base class, so it is assigned in the body rather
  // than in the initializer list.
  FakeMainForm()
      : messageBar_(*this), statusBar_(*this), toolTip_(*this), shortcutBar_(std::make_shared<ShortcutBarFake>(*this)) {
    name = "MainForm";
  }

  // The log without the first n entries (handy after a set-up that logged too).
  std::vector<std::string> CallsSince(std::size_t n) const {
    // The check comes first because an iterator beyond end() is undefined. With 5 lines logged, n
    // = 3 gives the last 2, and n = 5 or more gives an empty list. A test takes calls.size()
    // before the step it wants to look at and passes it here.
    return n >= calls.size() ? std::vector<std::string>{} : std::vector<std::string>(calls.begin() + static_cast<std::ptrdiff_t>(n), calls.end());
  }

  // --- MainForm
  Tools::IMainFormMessageBar& MessageBar() override { return messageBar_; }
  Tools::IStatusBar& StatusBar() override { return statusBar_; }
  Tools::IMainFormToolTip& ToolTip() override { return toolTip_; }
  bool CreatedShortcutBar() const override { return createdShortcutBar; }
  std::shared_ptr<Tools::IMainFormShortcutBar> ShortcutBar() override {
    // The pointer may be kept by the caller, but the bar writes into this window, so it must not
    // be used once the window is gone.
    return createdShortcutBar ? shortcutBar_ : nullptr;
  }
  void OnCommand(const std::string& command) override { Log("OnCommand(" + Q(command) + ")"); }
  void OnCommandStatus(const std::string& command, Tools::CommandStatus& status) override {
    // A command that is not in the set is disabled explicitly, so whatever the status held before
    // does not remain. The line is logged after the decision in order to show it.
    const bool enabled = enabledCommands.count(command) > 0;
    status.SetEnabled(enabled);
    Log("OnCommandStatus(" + Q(command) + ") -> " + B(enabled));
  }
  bool OpenHyperLink(const std::string& path) override {
    Log("OpenHyperLink(" + Q(path) + ") -> " + B(openHyperLinkResult));
    return openHyperLinkResult;
  }
  void SetHelpTopicControl(Tools::Control* control) override {
    helpTopicControl = control;
    Log("SetHelpTopicControl(" + C(control) + ")");
  }
  void AddOpenFileProcessByIdle(const std::string& filename) override {
    Log("AddOpenFileProcessByIdle(" + Q(filename) + ")");
  }

  // --- formatting helpers, public so tests can build expected lines the same way
  static std::string Q(const std::string& text) { return "\"" + text + "\""; }
  // Absent reads null without quotes, so it differs both from an empty text, "", and from the text
  // "null". A bare string literal converts equally well to either overload, so callers need to
  // pass a std::string or an optional.
  static std::string Q(const std::optional<std::string>& text) { return text ? Q(*text) : "null"; }
  static std::string B(bool value) { return value ? "true" : "false"; }
  static std::string I(int value) { return std::to_string(value); }
  static std::string C(const Tools::Control* control) { return control ? control->Name() : "null"; }
  static std::string Img(const std::shared_ptr<Tools::Bitmap>& image) {
    return image ? "bitmap(" + std::to_string(image->Width()) + "x" + std::to_string(image->Height()) + ")" : "null";
  }

 private:
  // Every line goes through here and no lock is taken, so calls must come from one thread at a
  // time, the ForParallel ones included. FakeConcurrentMainForm replaces the message bar where
  // several threads report.
  void Log(std::string line) { calls.push_back(std::move(line)); }

  class MessageBarFake final : public Tools::IMainFormMessageBar {
   public:
    explicit MessageBarFake(FakeMainForm& owner) : owner_(owner) {}
    void Error(const std::string& text) override { owner_.Log("MessageBar.Error(" + Q(text) + ")"); }
    void Warning(const std::string& text) override { owner_.Log("MessageBar.Warning(" + Q(text) + ")"); }
    void Information(const std::string& text, bool showBar) override {
      owner_.Log("MessageBar.Information(" + Q(text) + ", " + B(showBar) + ")");
    }
    void Normal(const std::string& text) override { owner_.Log("MessageBar.Normal(" + Q(text) + ")"); }
    void Debug(const std::string& text) override { owner_.Log("MessageBar.Debug(" + Q(text) + ")"); }

   private:
    FakeMainForm& owner_;
  };

  class StatusBarFake final : public Tools::IStatusBar {
   public:
    explicit StatusBarFake(FakeMainForm& owner) : o_(owner) {}
    // This getter, DisabledWaitCursor, EnabledProgress and StopProgress read silently, while
    // GetProgressValue, IsCancelProgress and IsEscapeKeyDown write a line.
    std::shared_ptr<Tools::Form> Dialog() const override { return o_.progressDialog; }
    bool DisabledWaitCursor() const override { return o_.disabledWaitCursor; }
    void SetDisabledWaitCursor(bool value) override {
      o_.disabledWaitCursor = value;
      o_.Log("StatusBar.SetDisabledWaitCursor(" + B(value) + ")");
    }
    bool EnabledProgress() const override { return o_.enabledProgress; }
    bool StopProgress() const override { return o_.stopProgress; }
    void SetStopProgress(bool value) override {
      o_.stopProgress = value;
      o_.Log("StatusBar.SetStopProgress(" + B(value) + ")");
    }
    // Each StartProgress overload logs exactly the arguments it was given, so an expected line
    // also fixes which overload the library chose.
    void StartProgress(int startValue, int endValue, int minimum, int maximum, int step) override {
      Started(startValue, step);
      o_.Log("StatusBar.StartProgress(" + I(startValue) + ", " + I(endValue) + ", " + I(minimum) + ", " +
             I(maximum) + ", " + I(step) + ")");
    }
    void StartProgress(bool enableCancel, const std::string& message, int startValue, int endValue, int minimum,
                       int maximum, int step, const std::string& dialogTitle, Tools::Form* owner) override {
      Started(startValue, step);
      o_.Log("StatusBar.StartProgress(" + B(enableCancel) + ", " + Q(message) + ", " + I(startValue) + ", " +
             I(endValue) + ", " + I(minimum) + ", " + I(maximum) + ", " + I(step) + ", " + Q(dialogTitle) + ", " +
             C(owner) + ")");
    }
    // Has as many arguments as the overload with minimum, maximum, step, title and owner. The log
    // tells them apart: here five numbers follow the message, there three numbers, a quoted title
    // and the owner.
    void StartProgress(bool enableCancel, const std::string& message, int startValue, int endValue, int minimum,
                       int maximum, int step) override {
      Started(startValue, step);
      o_.Log("StatusBar.StartProgress(" + B(enableCancel) + ", " + Q(message) + ", " + I(startValue) + ", " +
             I(endValue) + ", " + I(minimum) + ", " + I(maximum) + ", " + I(step) + ")");
    }
    void StartProgress(bool enableCancel, const std::string& message, int minimum, int maximum, int step,
                       const std::string& dialogTitle, Tools::Form* owner) override {
      // Without a start value, progress begins at the minimum.
      Started(minimum, step);
      o_.Log("StatusBar.StartProgress(" + B(enableCancel) + ", " + Q(message) + ", " + I(minimum) + ", " +
             I(maximum) + ", " + I(step) + ", " + Q(dialogTitle) + ", " + C(owner) + ")");
    }
    void StartProgress(bool enableCancel, const std::string& message, int minimum, int maximum, int step) override {
      Started(minimum, step);
      o_.Log("StatusBar.StartProgress(" + B(enableCancel) + ", " + Q(message) + ", " + I(minimum) + ", " +
             I(maximum) + ", " + I(step) + ")");
    }
    void StartProgress(bool enableCancel, const std::string& message) override {
      // With no range given, the value starts at 0 and moves by 1.
      Started(0, 1);
      o_.Log("StatusBar.StartProgress(" + B(enableCancel) + ", " + Q(message) + ")");
    }
    bool SetProgressValue(int value) override {
      // Stored whether or not progress was started, and also when the answer is true, so
      // progressValue shows the last value asked for.
      o_.progressValue = value;
      o_.Log("StatusBar.SetProgressValue(" + I(value) + ") -> " + B(o_.setProgressValueResult));
      return o_.setProgressValueResult;
    }
    int GetProgressValue() const override {
      // Logging from a const method compiles because the window is held by reference, which the
      // const does not reach.
      o_.Log("StatusBar.GetProgressValue() -> " + I(o_.progressValue));
      return o_.progressValue;
    }
    bool PerformStepProgressValue() override {
      // After StartProgress(true, "Copy", 0, 10, 2), two steps give 4. Nothing stops the value at
      // the maximum of 10.
      o_.progressValue += o_.progressStep;
      o_.Log("StatusBar.PerformStepProgressValue() -> " + B(o_.performStepResult));
      return o_.performStepResult;
    }
    bool SetProgressValueForParallel(int value) override {
      // Shares the value with SetProgressValue; just the name in the log differs, which lets a
      // test check which of the two was used.
      o_.progressValue = value;
      o_.Log("StatusBar.SetProgressValueForParallel(" + I(value) + ") -> " + B(o_.setProgressValueResult));
      return o_.setProgressValueResult;
    }
    bool PerformStepProgressValueForParallel() override {
      o_.progressValue += o_.progressStep;
      o_.Log("StatusBar.PerformStepProgressValueForParallel() -> " + B(o_.performStepResult));
      return o_.performStepResult;
    }
    bool IsCancelProgress() const override {
      o_.Log("StatusBar.IsCancelProgress() -> " + B(o_.isCancelProgress));
      return o_.isCancelProgress;
    }
    void EndProgress(bool update) override {
      // The value, the step and the stop flag stay as they were, so a test can still read them
      // after the end.
      o_.enabledProgress = false;
      o_.Log("StatusBar.EndProgress(" + B(update) + ")");
    }
    void EscapeKeyDown() override {
      // Stays set until ClearEscapeKeyDown; starting or ending progress does not reset it.
      o_.escapeKeyDown = true;
      o_.Log("StatusBar.EscapeKeyDown()");
    }
    bool IsEscapeKeyDown() const override {
      o_.Log("StatusBar.IsEscapeKeyDown() -> " + B(o_.escapeKeyDown));
      return o_.escapeKeyDown;
    }
    void ClearEscapeKeyDown() override {
      o_.escapeKeyDown = false;
      o_.Log("StatusBar.ClearEscapeKeyDown()");
    }
    void SetInvalidateControl(Tools::Control* control) override {
      o_.Log("StatusBar.SetInvalidateControl(" + C(control) + ")");
    }

   private:
    // Shared by the StartProgress overloads. Starts are not counted: a second one overwrites value
    // and step, and a single EndProgress then clears enabledProgress. A stop flag left from before
    // is kept.
    void Started(int value, int step) {
      o_.enabledProgress = true;
      o_.progressValue = value;
      o_.progressStep = step;
    }
    FakeMainForm& o_;
  };

  class ToolTipFake final : public Tools::IMainFormToolTip {
   public:
    explicit ToolTipFake(FakeMainForm& owner) : o_(owner) {}
    void Set(Tools::Control& control, const std::string& toolTipInfoID, int offsetParentCount) override {
      // An ID gives one quoted text in the line, the overload below gives title and text, so the
      // two forms can be told apart.
      o_.Log("ToolTip.Set(" + C(&control) + ", " + Q(toolTipInfoID) + ", " + I(offsetParentCount) + ")");
    }
    void Set(Tools::Control& control, const std::string& title, const std::string& text,
             int offsetParentCount) override {
      o_.Log("ToolTip.Set(" + C(&control) + ", " + Q(title) + ", " + Q(text) + ", " + I(offsetParentCount) + ")");
    }
    void SetByCommand(Tools::Control& control, const std::string& commandID, int offsetParentCount) override {
      o_.Log("ToolTip.SetByCommand(" + C(&control) + ", " + Q(commandID) + ", " + I(offsetParentCount) + ")");
    }
    void SetByCommand(Tools::Control& control, const std::string& commandID, int offsetParentCount,
                      bool shortcutKey) override {
      // The shortcut flag appears just in this overload's line; the shorter form does not log an
      // assumed value for it.
      o_.Log("ToolTip.SetByCommand(" + C(&control) + ", " + Q(commandID) + ", " + I(offsetParentCount) + ", " +
             B(shortcutKey) + ")");
    }

   private:
    FakeMainForm& o_;
  };

  class ShortcutBarFake final : public Tools::IMainFormShortcutBar {
   public:
    explicit ShortcutBarFake(FakeMainForm& owner) : o_(owner) {}
    void AddItem(const std::string& command, const std::optional<std::string>& argument,
                 const std::optional<std::string>& name, const std::optional<std::string>& group,
                 const std::string& imageKey, const std::optional<std::string>& extra) override {
      // The optional arguments read null when absent, while the image key is a plain string and is
      // quoted even when empty.
      o_.Log("ShortcutBar.AddItem(" + Q(command) + ", " + Q(argument) + ", " + Q(name) + ", " + Q(group) + ", " +
             Q(imageKey) + ", " + Q(extra) + ")");
    }
    void AddItemWithDialog(const std::string& command, const std::optional<std::string>& argument,
                           const std::optional<std::string>& name, const std::optional<std::string>& group,
                           const std::string& imageKey, bool isUserParts) override {
      o_.Log("ShortcutBar.AddItemWithDialog(" + Q(command) + ", " + Q(argument) + ", " + Q(name) + ", " + Q(group) +
             ", " + Q(imageKey) + ", " + B(isUserParts) + ")");
    }
    bool AddItemWithDialogCopy(const std::string& command, const std::optional<std::string>& argument,
                               bool isPaperEntity, const std::optional<std::string>& name,
                               const std::optional<std::string>& group, std::shared_ptr<Tools::Bitmap> image) override {
      // The image is logged by its size and then let go, so two images of equal size look the same
      // in the log.
      o_.Log("ShortcutBar.AddItemWithDialogCopy(" + Q(command) + ", " + Q(argument) + ", " + B(isPaperEntity) + ", " +
             Q(name) + ", " + Q(group) + ", " + Img(image) + ") -> " + B(o_.addItemWithDialogCopyResult));
      return o_.addItemWithDialogCopyResult;
    }
    void AddUserImages(const std::string& imageKey, std::shared_ptr<Tools::Bitmap> image) override {
      o_.Log("ShortcutBar.AddUserImages(" + Q(imageKey) + ", " + Img(image) + ")");
    }
    std::string GetNewLibraryFilename() override {
      // Answers the same name each time; a test that needs different names changes the field
      // between calls.
      o_.Log("ShortcutBar.GetNewLibraryFilename() -> " + Q(o_.newLibraryFilename));
      return o_.newLibraryFilename;
    }
    bool EditShortcut() const override { return o_.editShortcut; }
    bool SharingStart(bool once) override {
      // Start and end are not matched against each other: each gives its own preset answer, and
      // the pairing has to be checked from the log.
      o_.Log("ShortcutBar.SharingStart(" + B(once) + ") -> " + B(o_.sharingStartResult));
      return o_.sharingStartResult;
    }
    bool SharingEnd() override {
      o_.Log("ShortcutBar.SharingEnd() -> " + B(o_.sharingEndResult));
      return o_.sharingEndResult;
    }
    void Save() override { o_.Log("ShortcutBar.Save()"); }

   private:
    FakeMainForm& o_;
  };

  MessageBarFake messageBar_;
  StatusBarFake statusBar_;
  ToolTipFake toolTip_;
  // Held by shared pointer because ShortcutBar() hands out shared ownership; the other three parts
  // are given out by reference and live exactly as long as the window.
  std::shared_ptr<ShortcutBarFake> shortcutBar_;
};

}  // namespace Halvex::Fakes
