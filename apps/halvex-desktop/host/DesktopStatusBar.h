#pragma once
// The status bar's progress display: a text, a QProgressBar and a cancel button, shown while
// progress runs. Work that reports progress runs on the window's thread, so each step lets
// the window repaint and take the cancel click (the events of the bar are processed; the
// rest of the window is disabled meanwhile, so no second command starts). The parallel
// variants come from worker threads: they only record the value, which the window's thread
// shows.
//
// Cancel: the button is offered when the caller asks for it (the work then asks the bar), or
// inside a CancellableWork scope of the host, whose work takes the scope's std::stop_token:
// the button requests the stop, and the library removes what the stopped work had begun.

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolButton>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

#include "halvex/tools/host/IStatusBar.h"

namespace Halvex::Desktop {

class DesktopStatusBar final : public Tools::IStatusBar {
 public:
  // bar: the main window's status bar; busyWidgets: what is disabled while progress runs.
  DesktopStatusBar(QStatusBar& bar, std::vector<QWidget*> busyWidgets);

  // The host's own cancellable work: while one lives the bar offers cancel, which requests
  // a stop through Token().
  class CancellableWork {
   public:
    explicit CancellableWork(DesktopStatusBar& bar);
    ~CancellableWork();
    CancellableWork(const CancellableWork&) = delete;
    CancellableWork& operator=(const CancellableWork&) = delete;
    std::stop_token Token() const { return bar_.stopSource_.get_token(); }

   private:
    DesktopStatusBar& bar_;
  };

  // What the cancel button does (tests press it this way, too).
  void Cancel();
  QProgressBar& ProgressWidget() { return *progress_; }
  QToolButton& CancelButton() { return *cancel_; }
  QLabel& TextWidget() { return *text_; }
  // Plain status text while no progress runs.
  void ShowText(const QString& text);
  // Called on the window's thread each time the shown value changes (a scripted tour
  // takes its picture of the running bar there).
  void SetStepObserver(std::function<void(int value)> observer) { observer_ = std::move(observer); }

  std::shared_ptr<Tools::Form> Dialog() const override { return nullptr; }
  bool DisabledWaitCursor() const override { return disabledWaitCursor_; }
  void SetDisabledWaitCursor(bool value) override { disabledWaitCursor_ = value; }
  bool EnabledProgress() const override { return enabled_; }
  bool StopProgress() const override { return stop_; }
  void SetStopProgress(bool value) override { stop_ = value; }

  void StartProgress(int startValue, int endValue, int minimum, int maximum, int step) override;
  void StartProgress(bool enableCancel, const std::string& message, int startValue, int endValue, int minimum,
                     int maximum, int step, const std::string& dialogTitle, Tools::Form* owner) override;
  void StartProgress(bool enableCancel, const std::string& message, int startValue, int endValue, int minimum,
                     int maximum, int step) override;
  void StartProgress(bool enableCancel, const std::string& message, int minimum, int maximum, int step,
                     const std::string& dialogTitle, Tools::Form* owner) override;
  void StartProgress(bool enableCancel, const std::string& message, int minimum, int maximum, int step) override;
  void StartProgress(bool enableCancel, const std::string& message) override;

  bool SetProgressValue(int value) override;
  int GetProgressValue() const override { return value_; }
  bool PerformStepProgressValue() override;
  bool SetProgressValueForParallel(int value) override;
  bool PerformStepProgressValueForParallel() override;
  bool IsCancelProgress() const override { return cancelled_ || stop_ || escape_; }
  void EndProgress(bool update) override;

  void EscapeKeyDown() override { escape_ = true; }
  bool IsEscapeKeyDown() const override { return escape_; }
  void ClearEscapeKeyDown() override { escape_ = false; }
  void SetInvalidateControl(Tools::Control* control) override { invalidate_ = control; }

 private:
  void Begin(bool enableCancel, const std::string& message, int value, int minimum, int maximum, int step);
  // Runs change now on the window's thread, or queues it there from another.
  void OnWindowThread(std::function<void()> change);
  // Shows the current value (on the window's thread) and lets the window take events.
  bool Step();
  void Show();

  QPointer<QStatusBar> bar_;
  std::vector<QPointer<QWidget>> busy_;
  std::vector<QPointer<QWidget>> disabled_;
  QLabel* text_;
  QProgressBar* progress_;
  QToolButton* cancel_;

  std::atomic<bool> disabledWaitCursor_ = false;
  std::atomic<bool> stop_ = false;
  std::atomic<bool> enabled_ = false;
  std::atomic<bool> cancelled_ = false;
  std::atomic<bool> escape_ = false;
  std::atomic<int> value_ = 0;
  std::atomic<int> minimum_ = 0;
  std::atomic<int> maximum_ = 100;
  std::atomic<int> step_ = 1;
  std::atomic<bool> refreshQueued_ = false;
  int cancellableWork_ = 0;
  std::stop_source stopSource_;
  Tools::Control* invalidate_ = nullptr;
  std::function<void(int)> observer_;
  std::atomic<int> observed_ = -1;
};

}  // namespace Halvex::Desktop
