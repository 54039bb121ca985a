#pragma once
// The progress display of the host's status bar (MainForm::StatusBar). Every member fetches
// the status bar anew and forwards its arguments unchanged; the answers come back unchanged.
// What the values mean for the display belongs to the status bar. evetPitch is accepted and
// passed nowhere (the status bar has no such parameter).
//
// With the debug flag "ProgressBar" set (and debug output on), every Start but
// Start(enableCancel, message) then reports "ProgressBar.Start [ maximum = <maximum> ]", and
// both End overloads first read the position and report "ProgressBar.End [ position = <n> ]",
// as debug messages.
//
// Before the host window is stored (the backup at start-up copies files before it exists)
// nothing is forwarded and the answers are neutral: no dialog, false, position 0.

#include <memory>
#include <string>

#include "halvex/tools/host/Control.h"
#include "halvex/tools/host/Form.h"

namespace Halvex::Application {

class ProgressBar {
 public:
  ProgressBar() = delete;

  // The progress dialog while the status bar shows one, else null.
  static std::shared_ptr<Tools::Form> Dialog();
  // Whether the status bar keeps the wait cursor off while progress runs.
  static bool DisabledWaitCursor();
  // true: no wait cursor while progress runs; the status bar keeps the value.
  static void SetDisabledWaitCursor(bool value);
  // Whether the status bar's progress display is on (between Start and End).
  static bool Enabled();
  // The status bar's stop request for the running progress.
  static bool Stop();
  // Sets or clears that stop request.
  static void SetStop(bool value);

  // Starts the progress display without a message or cancel choice; the values go to the
  // status bar, which gives them their meaning.
  static void Start(int startValue, int endValue, int minimum, int maximum, int step, int evetPitch);
  // Starts progress with message and a dialog titled dialogTitle over owner; enableCancel
  // lets the user cancel (IsCancel).
  static void Start(bool enableCancel, const std::string& message, int startValue, int endValue, int minimum,
                    int maximum, int step, int evetPitch, const std::string& dialogTitle, Tools::Form* owner);
  // Starts progress with message, without a dialog title or owner; enableCancel lets the
  // user cancel (IsCancel).
  static void Start(bool enableCancel, const std::string& message, int startValue, int endValue, int minimum,
                    int maximum, int step, int evetPitch);
  // Starts progress with message and a dialog, without start and end values.
  static void Start(bool enableCancel, const std::string& message, int minimum, int maximum, int step,
                    int evetPitch, const std::string& dialogTitle, Tools::Form* owner);
  // Starts progress with message, without start and end values, dialog title or owner.
  static void Start(bool enableCancel, const std::string& message, int minimum, int maximum, int step,
                    int evetPitch);
  // Starts progress with message and no values (the status bar's defaults); the only Start
  // that reports no debug text.
  static void Start(bool enableCancel, const std::string& message);

  // Moves the display to value; the answer is the status bar's (false before the window
  // exists).
  static bool Set(int value);
  // The current position of the display; 0 before the host window exists.
  static int Get();
  // Advances the display by one step; the answer is the status bar's.
  static bool PerformStep();
  // Set for worker threads: the status bar guards itself, so any thread may call it.
  static bool SetForParallel(int value);
  // PerformStep for worker threads, like SetForParallel.
  static bool PerformStepForParallel();
  // Whether the user cancelled the running progress (the cancel button).
  static bool IsCancel();
  // Ends the progress display; update is passed to the status bar, which decides whether
  // to repaint.
  static void End(bool update);
  // End(false).
  static void End();

  // Passes an Escape key press on to the status bar (IsEscapeKeyDown then tells of it).
  static void EscapeKeyDown();
  // Whether the status bar holds an Escape press (until ClearEscapeKeyDown).
  static bool IsEscapeKeyDown();
  // Has the status bar forget an Escape press.
  static void ClearEscapeKeyDown();
  // The control the status bar repaints while progress runs (null: none).
  static void SetInvalidateControl(Tools::Control* control);
};

}  // namespace Halvex::Application
