// Forwarding to the status bar's progress display, with the debug texts around each run.

#include "halvex/application/feedback/ProgressBar.h"

#include <memory>

#include "application/feedback/Reports.h"
#include "halvex/application/core/MainWindow.h"
#include "halvex/application/feedback/Message.h"

namespace Halvex::Application {
namespace {

// The debug flag that switches the start and end texts; the progress display itself does not
// depend on it.
const char* const DebugFlagName = "ProgressBar";

// The status bar, fetched anew for each call; null before the host window is stored. The
// window is held for the call, so the bar cannot go away under it.
struct Bar {
  std::shared_ptr<Tools::MainForm> form = MainForm();
  // Does not test for a missing window, so every caller checks the Bar through operator bool
  // first.
  Tools::IStatusBar* operator->() const { return &form->StatusBar(); }
  explicit operator bool() const { return form != nullptr; }
};

void StartText(int maximum) {
  // The flag is tested here because Message::Debug is called without one; the test also saves
  // composing a text that nobody would see.
  if (Detail::DebugOutputOn(DebugFlagName)) {
    Message::Debug("ProgressBar.Start [ maximum = " + std::to_string(maximum) + " ]");
  }
}

}  // namespace

std::shared_ptr<Tools::Form> ProgressBar::Dialog() {
  const Bar bar;
  // The methods below follow this pattern: fetch the bar, ask it, and fall back to null, false or
  // 0 when there is no host window.
  return bar ? bar->Dialog() : nullptr;
}
bool ProgressBar::DisabledWaitCursor() {
  const Bar bar;
  return bar && bar->DisabledWaitCursor();
}
void ProgressBar::SetDisabledWaitCursor(bool value) {
  // Without a window the value is dropped, not kept for a bar that appears later. The same holds
  // for the other setters.
  if (const Bar bar; bar) bar->SetDisabledWaitCursor(value);
}
bool ProgressBar::Enabled() {
  const Bar bar;
  return bar && bar->EnabledProgress();
}
bool ProgressBar::Stop() {
  const Bar bar;
  return bar && bar->StopProgress();
}
void ProgressBar::SetStop(bool value) {
  if (const Bar bar; bar) bar->SetStopProgress(value);
}

// The last parameter is accepted but not passed on. The debug text is written even when there is
// no bar to start.
void ProgressBar::Start(int startValue, int endValue, int minimum, int maximum, int step, int /*evetPitch*/) {
  if (const Bar bar; bar) bar->StartProgress(startValue, endValue, minimum, maximum, step);
  StartText(maximum);
}
void ProgressBar::Start(bool enableCancel, const std::string& message, int startValue, int endValue, int minimum,
                        int maximum, int step, int /*evetPitch*/, const std::string& dialogTitle, Tools::Form* owner) {
  if (const Bar bar; bar) {
    // The dialog title and the owner go straight to the bar, which is given the bare owner
    // pointer; nothing here holds the owner.
    bar->StartProgress(enableCancel, message, startValue, endValue, minimum, maximum, step, dialogTitle, owner);
  }
  StartText(maximum);
}
void ProgressBar::Start(bool enableCancel, const std::string& message, int startValue, int endValue, int minimum,
                        int maximum, int step, int /*evetPitch*/) {
  if (const Bar bar; bar) bar->StartProgress(enableCancel, message, startValue, endValue, minimum, maximum, step);
  StartText(maximum);
}
void ProgressBar::Start(bool enableCancel, const std::string& message, int minimum, int maximum, int step,
                        int /*evetPitch*/, const std::string& dialogTitle, Tools::Form* owner) {
  // No start or end value is given in this form, so the bar's matching overload is called and no
  // values are made up here.
  if (const Bar bar; bar) bar->StartProgress(enableCancel, message, minimum, maximum, step, dialogTitle, owner);
  StartText(maximum);
}
void ProgressBar::Start(bool enableCancel, const std::string& message, int minimum, int maximum, int step,
                        int /*evetPitch*/) {
  if (const Bar bar; bar) bar->StartProgress(enableCancel, message, minimum, maximum, step);
  StartText(maximum);
}
// There is no maximum to tell, so this start alone writes no debug text, though End still writes
// its own.
void ProgressBar::Start(bool enableCancel, const std::string& message) {
  if (const Bar bar; bar) bar->StartProgress(enableCancel, message);
}

bool ProgressBar::Set(int value) {
  const Bar bar;
  // The result is the bar's own answer; false may also mean that there is no window.
  return bar && bar->SetProgressValue(value);
}
int ProgressBar::Get() {
  const Bar bar;
  // Without a window this is 0, which cannot be told from a real position of 0.
  return bar ? bar->GetProgressValue() : 0;
}
bool ProgressBar::PerformStep() {
  const Bar bar;
  return bar && bar->PerformStepProgressValue();
}
bool ProgressBar::SetForParallel(int value) {
  const Bar bar;
  // The bar has separate calls for use from parallel work. Nothing is locked here, so any guarding
  // between threads is up to the bar.
  return bar && bar->SetProgressValueForParallel(value);
}
bool ProgressBar::PerformStepForParallel() {
  const Bar bar;
  return bar && bar->PerformStepProgressValueForParallel();
}
bool ProgressBar::IsCancel() {
  const Bar bar;
  return bar && bar->IsCancelProgress();
}

void ProgressBar::End(bool update) {
  if (Detail::DebugOutputOn(DebugFlagName)) {
    // Written before EndProgress, so it gives the position the run had reached. Get fetches the
    // bar for itself and yields 0 without a window.
    Message::Debug("ProgressBar.End [ position = " + std::to_string(Get()) + " ]");
  }
  if (const Bar bar; bar) bar->EndProgress(update);
}
// Ends the run with update off.
void ProgressBar::End() { End(false); }

void ProgressBar::EscapeKeyDown() {
  // The state of the escape key is kept by the bar: this call, the query and the clearing below
  // all go to it, and without a window the query gives false.
  if (const Bar bar; bar) bar->EscapeKeyDown();
}
bool ProgressBar::IsEscapeKeyDown() {
  const Bar bar;
  return bar && bar->IsEscapeKeyDown();
}
void ProgressBar::ClearEscapeKeyDown() {
  if (const Bar bar; bar) bar->ClearEscapeKeyDown();
}
void ProgressBar::SetInvalidateControl(Tools::Control* control) {
  // The pointer is handed on as it is; ownership is not taken here.
  if (const Bar bar; bar) bar->SetInvalidateControl(control);
}

}  // namespace Halvex::Application
