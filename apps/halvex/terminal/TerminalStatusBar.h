#pragma once
// The status bar of the terminal: a progress bar with its message and percentage, redrawn in
// place on a terminal and reported once, when it ends, elsewhere. Ctrl+C (within an
// InterruptScope) and EscapeKeyDown cancel it.

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "halvex/tools/host/IStatusBar.h"

namespace Halvex::Terminal {

// Thrown from a progress step once the user cancelled, for operations that do not ask the
// bar whether to go on.
class OperationCancelled : public std::runtime_error {
 public:
  OperationCancelled() : std::runtime_error("cancelled") {}
};

class TerminalStatusBar final : public Tools::IStatusBar {
 public:
  // With it on, SetProgressValue and PerformStepProgressValue throw OperationCancelled
  // after a cancel instead of answering true (the parallel variants never throw).
  void SetThrowOnCancel(bool value);
  // Off a terminal the bar is reported once, when it ends; with this on, every change of the
  // percentage is a line of its own (for logs and for programs that watch the progress).
  void SetReportEverySteps(bool value);

  std::shared_ptr<Tools::Form> Dialog() const override { return nullptr; }
  bool DisabledWaitCursor() const override { return disabledWaitCursor_; }
  void SetDisabledWaitCursor(bool value) override { disabledWaitCursor_ = value; }
  bool EnabledProgress() const override;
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
  int GetProgressValue() const override;
  bool PerformStepProgressValue() override;
  bool SetProgressValueForParallel(int value) override;
  bool PerformStepProgressValueForParallel() override;
  bool IsCancelProgress() const override;
  void EndProgress(bool update) override;

  void EscapeKeyDown() override;
  bool IsEscapeKeyDown() const override;
  void ClearEscapeKeyDown() override;
  void SetInvalidateControl(Tools::Control*) override {}

 private:
  void Begin(bool enableCancel, const std::string& message, int value, int minimum, int maximum, int step);
  // Moves to value; true when cancelled. Caller holds lock_.
  bool MoveLocked(int value);
  int PercentLocked() const;
  std::string LineLocked(int percent) const;
  bool CancelledLocked() const;

  mutable std::mutex lock_;
  bool throwOnCancel_ = false;
  bool reportSteps_ = false;
  bool disabledWaitCursor_ = false;
  bool stop_ = false;
  bool enabled_ = false;
  bool enableCancel_ = false;
  bool escape_ = false;
  std::string message_;
  int value_ = 0;
  int minimum_ = 0;
  int maximum_ = 100;
  int step_ = 1;
  int drawnPercent_ = -1;
};

}  // namespace Halvex::Terminal
