#include "halvex/tools/host/BasicStatusBar.h"

#include <algorithm>

namespace Halvex::Tools {

int ProgressState::Percent() const {
  if (Maximum <= Minimum) return 100;
  const long long done = static_cast<long long>(Value) - Minimum;
  return static_cast<int>(std::clamp(done * 100 / (static_cast<long long>(Maximum) - Minimum), 0LL, 100LL));
}

void BasicStatusBar::RequestCancel() {
  std::lock_guard guard(lock_);
  cancel_ = true;
}

ProgressState BasicStatusBar::State() const {
  std::lock_guard guard(lock_);
  ProgressState state = state_;
  state.Cancelled = CancelledLocked();
  return state;
}

bool BasicStatusBar::DisabledWaitCursor() const {
  std::lock_guard guard(lock_);
  return disabledWaitCursor_;
}

void BasicStatusBar::SetDisabledWaitCursor(bool disabled) {
  std::lock_guard guard(lock_);
  disabledWaitCursor_ = disabled;
}

bool BasicStatusBar::EnabledProgress() const {
  std::lock_guard guard(lock_);
  return state_.Enabled;
}

bool BasicStatusBar::StopProgress() const {
  std::lock_guard guard(lock_);
  return stop_;
}

void BasicStatusBar::SetStopProgress(bool stop) {
  std::lock_guard guard(lock_);
  stop_ = stop;
}

void BasicStatusBar::StartProgress(int startValue, int endValue, int minimum, int maximum, int step) {
  Begin(false, "", startValue, endValue, minimum, maximum, step, "", nullptr);
}
void BasicStatusBar::StartProgress(bool enableCancel, const std::string& message, int startValue, int endValue,
                                   int minimum, int maximum, int step, const std::string& dialogTitle, Form* owner) {
  Begin(enableCancel, message, startValue, endValue, minimum, maximum, step, dialogTitle, owner);
}
void BasicStatusBar::StartProgress(bool enableCancel, const std::string& message, int startValue, int endValue,
                                   int minimum, int maximum, int step) {
  Begin(enableCancel, message, startValue, endValue, minimum, maximum, step, "", nullptr);
}
void BasicStatusBar::StartProgress(bool enableCancel, const std::string& message, int minimum, int maximum, int step,
                                   const std::string& dialogTitle, Form* owner) {
  Begin(enableCancel, message, minimum, maximum, minimum, maximum, step, dialogTitle, owner);
}
void BasicStatusBar::StartProgress(bool enableCancel, const std::string& message, int minimum, int maximum,
                                   int step) {
  Begin(enableCancel, message, minimum, maximum, minimum, maximum, step, "", nullptr);
}
void BasicStatusBar::StartProgress(bool enableCancel, const std::string& message) {
  Begin(enableCancel, message, 0, 100, 0, 100, 1, "", nullptr);
}

void BasicStatusBar::Begin(bool enableCancel, const std::string& message, int startValue, int endValue, int minimum,
                           int maximum, int step, const std::string& dialogTitle, Form* owner) {
  std::lock_guard guard(lock_);
  ProgressState& s = state_;
  s.Enabled = true;
  s.EnableCancel = enableCancel;
  s.Message = message;
  s.DialogTitle = dialogTitle;
  s.Owner = owner;
  s.StartValue = startValue;
  s.EndValue = endValue;
  s.Minimum = minimum;
  s.Maximum = std::max(maximum, minimum);
  s.Step = step;
  s.Value = std::clamp(startValue, s.Minimum, s.Maximum);
  stop_ = false;
  cancel_ = false;
  s.Cancelled = CancelledLocked();
  OnProgressStarted(s);
}

bool BasicStatusBar::Move(int value, bool relative) {
  std::lock_guard guard(lock_);
  ProgressState& s = state_;
  const long long target = relative ? static_cast<long long>(s.Value) + s.Step : value;
  const int moved = static_cast<int>(std::clamp<long long>(target, s.Minimum, s.Maximum));
  s.Cancelled = CancelledLocked();
  if (moved != s.Value) {
    s.Value = moved;
    if (s.Enabled) OnProgressChanged(s);
  }
  return s.Cancelled;
}

bool BasicStatusBar::SetProgressValue(int value) { return Move(value, false); }
bool BasicStatusBar::PerformStepProgressValue() { return Move(0, true); }
bool BasicStatusBar::SetProgressValueForParallel(int value) { return Move(value, false); }
bool BasicStatusBar::PerformStepProgressValueForParallel() { return Move(0, true); }

int BasicStatusBar::GetProgressValue() const {
  std::lock_guard guard(lock_);
  return state_.Value;
}

bool BasicStatusBar::IsCancelProgress() const {
  std::lock_guard guard(lock_);
  return CancelledLocked();
}

bool BasicStatusBar::CancelledLocked() const { return stop_ || cancel_ || escape_ || CancelRequested(); }

void BasicStatusBar::EndProgress(bool update) {
  std::lock_guard guard(lock_);
  if (!state_.Enabled) return;
  state_.Enabled = false;
  state_.Cancelled = CancelledLocked();
  OnProgressEnded(state_, update);
}

void BasicStatusBar::EscapeKeyDown() {
  std::lock_guard guard(lock_);
  escape_ = true;
}

bool BasicStatusBar::IsEscapeKeyDown() const {
  std::lock_guard guard(lock_);
  return escape_;
}

void BasicStatusBar::ClearEscapeKeyDown() {
  std::lock_guard guard(lock_);
  escape_ = false;
}

void BasicStatusBar::SetInvalidateControl(Control* control) {
  std::lock_guard guard(lock_);
  invalidateControl_ = control;
}

Control* BasicStatusBar::InvalidateControl() const {
  std::lock_guard guard(lock_);
  return invalidateControl_;
}

}  // namespace Halvex::Tools
