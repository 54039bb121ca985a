#pragma once
// The status bar of the terminal: a progress bar with its message and percentage, redrawn in
// place on a terminal and reported once, when it ends, elsewhere. The progress state and its
// cancel sources are the starter kit's; Ctrl+C (within an InterruptScope) cancels too.

#include <atomic>
#include <stdexcept>
#include <string>

#include "halvex/tools/host/BasicStatusBar.h"

namespace Halvex::Terminal {

// Thrown from a progress step once the user cancelled, for operations that do not ask the
// bar whether to go on.
class OperationCancelled : public std::runtime_error {
 public:
  OperationCancelled() : std::runtime_error("cancelled") {}
};

class TerminalStatusBar final : public Tools::BasicStatusBar {
 public:
  // With it on, SetProgressValue and PerformStepProgressValue throw OperationCancelled
  // after a cancel instead of answering true (the parallel variants never throw).
  void SetThrowOnCancel(bool value) { throwOnCancel_ = value; }
  // Off a terminal the bar is reported once, when it ends; with this on, every change of the
  // percentage is a line of its own (for logs and for programs that watch the progress).
  void SetReportEverySteps(bool value) { reportSteps_ = value; }

  bool SetProgressValue(int value) override;
  bool PerformStepProgressValue() override;

 protected:
  void OnProgressStarted(const Tools::ProgressState& state) override;
  void OnProgressChanged(const Tools::ProgressState& state) override;
  void OnProgressEnded(const Tools::ProgressState& state, bool update) override;
  bool CancelRequested() const override;

 private:
  static std::string Line(const Tools::ProgressState& state);

  std::atomic<bool> throwOnCancel_{false};
  std::atomic<bool> reportSteps_{false};
  int drawnPercent_ = -1;  // under the bar's lock, as the hooks are
};

}  // namespace Halvex::Terminal
