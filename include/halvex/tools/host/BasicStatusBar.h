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
  ProgressState State() const;

  std::shared_ptr<Form> Dialog() const override { return nullptr; }
  bool DisabledWaitCursor() const override;
  void SetDisabledWaitCursor(bool disabled) override;
  bool EnabledProgress() const override;
  bool StopProgress() const override;
  void SetStopProgress(bool stop) override;

  void StartProgress(int startValue, int endValue, int minimum, int maximum, int step) override;
  void StartProgress(bool enableCancel, const std::string& message, int startValue, int endValue, int minimum,
                     int maximum, int step, const std::string& dialogTitle, Form* owner) override;
  void StartProgress(bool enableCancel, const std::string& message, int startValue, int endValue, int minimum,
                     int maximum, int step) override;
  void StartProgress(bool enableCancel, const std::string& message, int minimum, int maximum, int step,
                     const std::string& dialogTitle, Form* owner) override;
  void StartProgress(bool enableCancel, const std::string& message, int minimum, int maximum, int step) override;
  void StartProgress(bool enableCancel, const std::string& message) override;

  bool SetProgressValue(int value) override;
  int GetProgressValue() const override;
  bool PerformStepProgressValue() override;
  bool SetProgressValueForParallel(int value) override;
  bool PerformStepProgressValueForParallel() override;
  bool IsCancelProgress() const override;
  void EndProgress(bool update) override;

  void EscapeKeyDown() override;
  bool IsEscapeKeyDown() const override;
  void ClearEscapeKeyDown() override;
  void SetInvalidateControl(Control* control) override;
  Control* InvalidateControl() const;

 protected:
  // A run started, its value moved (only when it changed), it ended (update: as EndProgress
  // was asked). The state is the one after the change.
  virtual void OnProgressStarted(const ProgressState&) {}
  virtual void OnProgressChanged(const ProgressState&) {}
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
