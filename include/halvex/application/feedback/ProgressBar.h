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

  static std::shared_ptr<Tools::Form> Dialog();
  static bool DisabledWaitCursor();
  static void SetDisabledWaitCursor(bool value);
  static bool Enabled();
  static bool Stop();
  static void SetStop(bool value);

  static void Start(int startValue, int endValue, int minimum, int maximum, int step, int evetPitch);
  static void Start(bool enableCancel, const std::string& message, int startValue, int endValue, int minimum,
                    int maximum, int step, int evetPitch, const std::string& dialogTitle, Tools::Form* owner);
  static void Start(bool enableCancel, const std::string& message, int startValue, int endValue, int minimum,
                    int maximum, int step, int evetPitch);
  static void Start(bool enableCancel, const std::string& message, int minimum, int maximum, int step,
                    int evetPitch, const std::string& dialogTitle, Tools::Form* owner);
  static void Start(bool enableCancel, const std::string& message, int minimum, int maximum, int step,
                    int evetPitch);
  static void Start(bool enableCancel, const std::string& message);

  static bool Set(int value);
  static int Get();
  static bool PerformStep();
  static bool SetForParallel(int value);
  static bool PerformStepForParallel();
  static bool IsCancel();
  static void End(bool update);
  // End(false).
  static void End();

  static void EscapeKeyDown();
  static bool IsEscapeKeyDown();
  static void ClearEscapeKeyDown();
  static void SetInvalidateControl(Tools::Control* control);
};

}  // namespace Halvex::Application
