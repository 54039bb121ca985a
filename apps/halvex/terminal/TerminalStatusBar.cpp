#include "terminal/TerminalStatusBar.h"

#include <algorithm>

#include "terminal/Console.h"
#include "terminal/Interrupt.h"

namespace Halvex::Terminal {
namespace {

constexpr int BarWidth = 30;

}  // namespace

void TerminalStatusBar::SetThrowOnCancel(bool value) {
  std::lock_guard guard(lock_);
  throwOnCancel_ = value;
}

void TerminalStatusBar::SetReportEverySteps(bool value) {
  std::lock_guard guard(lock_);
  reportSteps_ = value;
}

bool TerminalStatusBar::EnabledProgress() const {
  std::lock_guard guard(lock_);
  return enabled_;
}

void TerminalStatusBar::StartProgress(int startValue, int, int minimum, int maximum, int step) {
  Begin(false, "", startValue, minimum, maximum, step);
}
void TerminalStatusBar::StartProgress(bool enableCancel, const std::string& message, int startValue, int,
                                      int minimum, int maximum, int step, const std::string&, Tools::Form*) {
  Begin(enableCancel, message, startValue, minimum, maximum, step);
}
void TerminalStatusBar::StartProgress(bool enableCancel, const std::string& message, int startValue, int,
                                      int minimum, int maximum, int step) {
  Begin(enableCancel, message, startValue, minimum, maximum, step);
}
void TerminalStatusBar::StartProgress(bool enableCancel, const std::string& message, int minimum, int maximum,
                                      int step, const std::string&, Tools::Form*) {
  Begin(enableCancel, message, minimum, minimum, maximum, step);
}
void TerminalStatusBar::StartProgress(bool enableCancel, const std::string& message, int minimum, int maximum,
                                      int step) {
  Begin(enableCancel, message, minimum, minimum, maximum, step);
}
void TerminalStatusBar::StartProgress(bool enableCancel, const std::string& message) {
  Begin(enableCancel, message, 0, 0, 100, 1);
}

void TerminalStatusBar::Begin(bool enableCancel, const std::string& message, int value, int minimum, int maximum,
                              int step) {
  std::string line;
  {
    std::lock_guard guard(lock_);
    enabled_ = true;
    enableCancel_ = enableCancel;
    message_ = message.empty() ? "Working" : message;
    minimum_ = minimum;
    maximum_ = std::max(maximum, minimum);
    value_ = std::clamp(value, minimum_, maximum_);
    step_ = step;
    stop_ = false;
    drawnPercent_ = PercentLocked();
    line = LineLocked(drawnPercent_);
  }
  Console::SetProgressLine(line);
}

int TerminalStatusBar::PercentLocked() const {
  if (maximum_ == minimum_) return 100;
  return static_cast<int>((static_cast<long long>(value_ - minimum_) * 100) / (maximum_ - minimum_));
}

std::string TerminalStatusBar::LineLocked(int percent) const {
  const int filled = percent * BarWidth / 100;
  std::string bar = Console::Paint(Tone::Good, std::string(static_cast<size_t>(filled), '#')) +
                    Console::Paint(Tone::Dim, std::string(static_cast<size_t>(BarWidth - filled), '-'));
  std::string number = std::to_string(percent) + "%";
  number.insert(0, 4 - std::min<size_t>(4, number.size()), ' ');
  return "  " + message_ + " [" + bar + "] " + number;
}

bool TerminalStatusBar::CancelledLocked() const {
  return stop_ || escape_ || InterruptScope::Requested();
}

bool TerminalStatusBar::MoveLocked(int value) {
  value_ = std::clamp(value, minimum_, maximum_);
  const int percent = PercentLocked();
  if (enabled_ && percent != drawnPercent_) {
    drawnPercent_ = percent;
    if (Console::ErrorIsTerminal())
      Console::SetProgressLine(LineLocked(percent));
    else if (reportSteps_)
      Console::Note(LineLocked(percent));
  }
  return CancelledLocked();
}

bool TerminalStatusBar::SetProgressValue(int value) {
  std::lock_guard guard(lock_);
  const bool cancelled = MoveLocked(value);
  if (cancelled && throwOnCancel_) throw OperationCancelled();
  return cancelled;
}

int TerminalStatusBar::GetProgressValue() const {
  std::lock_guard guard(lock_);
  return value_;
}

bool TerminalStatusBar::PerformStepProgressValue() {
  std::lock_guard guard(lock_);
  const bool cancelled = MoveLocked(value_ + step_);
  if (cancelled && throwOnCancel_) throw OperationCancelled();
  return cancelled;
}

bool TerminalStatusBar::SetProgressValueForParallel(int value) {
  std::lock_guard guard(lock_);
  return MoveLocked(value);
}

bool TerminalStatusBar::PerformStepProgressValueForParallel() {
  std::lock_guard guard(lock_);
  return MoveLocked(value_ + step_);
}

bool TerminalStatusBar::IsCancelProgress() const {
  std::lock_guard guard(lock_);
  return CancelledLocked();
}

void TerminalStatusBar::EndProgress(bool) {
  std::string line;
  {
    std::lock_guard guard(lock_);
    if (!enabled_) return;
    enabled_ = false;
    const int percent = PercentLocked();
    line = LineLocked(percent);
    if (CancelledLocked()) line += Console::Paint(Tone::Warning, "  cancelled");
  }
  // The finished bar stays as an ordinary line.
  Console::SetProgressLine("");
  Console::Note(line);
}

void TerminalStatusBar::EscapeKeyDown() {
  std::lock_guard guard(lock_);
  escape_ = true;
}

bool TerminalStatusBar::IsEscapeKeyDown() const {
  std::lock_guard guard(lock_);
  return escape_;
}

void TerminalStatusBar::ClearEscapeKeyDown() {
  std::lock_guard guard(lock_);
  escape_ = false;
}

}  // namespace Halvex::Terminal
