#pragma once
// Starter kit: a status bar that keeps the progress state and shows nothing. The values are
// kept as given (the value clamped to the range), the answers of SetProgressValue and the
// step calls are "cancelled" (true once the user asked to stop), and every member may be
// called from any thread. A toolkit host derives from it and overrides the three On...
// hooks to put the state on the screen, and calls RequestCancel from its cancel button:
//
//   class QtStatusBar : public Halvex::Tools::BasicStatusBar {
//    protected:
//     void OnProgressChanged(const Halvex::Tools::ProgressState& s) override {
//       QMetaObject::invokeMethod(bar_, [=] { bar_->setValue(s.Percent()); });  // any thread
//     }
//   };
//
// The hooks run on the calling thread (a worker thread for the ...ForParallel calls) with
// the bar's lock held, in the order of the changes; they may read the bar (the lock is
// recursive) but should hand drawing to the user-interface thread rather than wait for it.

#include <memory>
#include <mutex>
#include <string>

#include "halvex/tools/host/Form.h"
#include "halvex/tools/host/IStatusBar.h"

namespace Halvex::Tools {

// What a progress run looks like at one moment.
struct ProgressState {
  bool Enabled = false;       // between StartProgress and EndProgress
  bool EnableCancel = false;  // the run offers a cancel button
  bool Cancelled = false;
  std::string Message;
  std::string DialogTitle;  // empty: no dialog asked for
  Form* Owner = nullptr;
  int StartValue = 0;
  int EndValue = 0;
  int Minimum = 0;
  int Maximum = 100;
  int Step = 1;
  int Value = 0;

  // 0 to 100; 100 for an empty range.
  int Percent() const;
};

class BasicStatusBar : public IStatusBar {
 public:
  // What a host's cancel button calls: the running progress answers cancelled until the
  // next StartProgress.
  void RequestCancel();
  // A copy of the progress state, Cancelled as IsCancelProgress answers it; what a host's
  // hooks or its drawing read.
  ProgressState State() const;

  std::shared_ptr<Form> Dialog() const override { return nullptr; }
  // As SetDisabledWaitCursor set it last (false until then).
  bool DisabledWaitCursor() const override;
  // Kept for DisabledWaitCursor(); no cursor changes here.
  void SetDisabledWaitCursor(bool disabled) override;
  // True between StartProgress and EndProgress.
  bool EnabledProgress() const override;
  // As SetStopProgress set it since the last StartProgress.
  bool StopProgress() const override;
  // True cancels the running progress; StartProgress clears it.
  void SetStopProgress(bool stop) override;

  // Starts a run (no cancel button, no message when not given; 0 to 100 in steps of 1 when no
  // range is given; the value starts at startValue, else at the minimum, clamped to the range),
  // clears an earlier stop or cancel request and calls OnProgressStarted.
  void StartProgress(int startValue, int endValue, int minimum, int maximum, int step) override;
  // The same with a cancel button when enableCancel, a message, and the dialog title and
  // owner kept in the state.
  void StartProgress(bool enableCancel, const std::string& message, int startValue, int endValue, int minimum,
                     int maximum, int step, const std::string& dialogTitle, Form* owner) override;
  // The same with a cancel button when enableCancel and a message; no dialog.
  void StartProgress(bool enableCancel, const std::string& message, int startValue, int endValue, int minimum,
                     int maximum, int step) override;
  // The same, the value starting at the minimum, with the dialog title and owner.
  void StartProgress(bool enableCancel, const std::string& message, int minimum, int maximum, int step,
                     const std::string& dialogTitle, Form* owner) override;
  // The same, the value starting at the minimum; no dialog.
  void StartProgress(bool enableCancel, const std::string& message, int minimum, int maximum, int step) override;
  // The same over 0 to 100 in steps of 1, the value starting at 0; no dialog.
  void StartProgress(bool enableCancel, const std::string& message) override;

  // Moves the value (clamped to the range); true when the run is cancelled.
  bool SetProgressValue(int value) override;
  // The current value.
  int GetProgressValue() const override;
  // Moves the value one step (clamped to the range); true when the run is cancelled.
  bool PerformStepProgressValue() override;
  // SetProgressValue for a worker thread: the same, the hook on the calling thread.
  bool SetProgressValueForParallel(int value) override;
  // PerformStepProgressValue for a worker thread: the same, the hook on the calling thread.
  bool PerformStepProgressValueForParallel() override;
  // True when the run is to stop: SetStopProgress(true), RequestCancel, the Escape key or
  // CancelRequested.
  bool IsCancelProgress() const override;
  // Ends the run and calls OnProgressEnded; nothing when no run is going.
  void EndProgress(bool update) override;

  // The user pressed Escape: the progress answers cancelled until ClearEscapeKeyDown.
  void EscapeKeyDown() override;
  // True from EscapeKeyDown until ClearEscapeKeyDown.
  bool IsEscapeKeyDown() const override;
  // Forgets the Escape key press.
  void ClearEscapeKeyDown() override;
  // Keeps the control InvalidateControl() answers; nothing is redrawn here.
  void SetInvalidateControl(Control* control) override;
  // The control SetInvalidateControl named last (null until then).
  Control* InvalidateControl() const;

 protected:
  // A run started, its value moved (only when it changed), it ended (update: as EndProgress
  // was asked). The state is the one after the change.
  virtual void OnProgressStarted(const ProgressState&) {}
  // The value moved while a run is going.
  virtual void OnProgressChanged(const ProgressState&) {}
  // The run ended; update as EndProgress was given it.
  virtual void OnProgressEnded(const ProgressState&, bool /*update*/) {}
  // A further source of cancellation (an interrupt key, a stop token); none by default.
  virtual bool CancelRequested() const { return false; }

 private:
  void Begin(bool enableCancel, const std::string& message, int startValue, int endValue, int minimum, int maximum,
             int step, const std::string& dialogTitle, Form* owner);
  bool Move(int value, bool relative);
  bool CancelledLocked() const;

  mutable std::recursive_mutex lock_;
  ProgressState state_;
  bool disabledWaitCursor_ = false;
  bool stop_ = false;
  bool cancel_ = false;
  bool escape_ = false;
  Control* invalidateControl_ = nullptr;
};

}  // namespace Halvex::Tools
