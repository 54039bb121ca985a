#pragma once
// The status bar of the host's main window with its progress display. What the values mean
// for the display (start and end values, step, cancel permission, dialog) is the bar's own.

#include <memory>
#include <string>

#include "halvex/tools/host/Control.h"
#include "halvex/tools/host/Form.h"

namespace Halvex::Tools {

class IStatusBar {
 public:
  virtual ~IStatusBar() = default;

  // The progress dialog while one is shown, else null.
  virtual std::shared_ptr<Form> Dialog() const = 0;
  virtual bool DisabledWaitCursor() const = 0;
  virtual void SetDisabledWaitCursor(bool disabled) = 0;
  virtual bool EnabledProgress() const = 0;
  virtual bool StopProgress() const = 0;
  virtual void SetStopProgress(bool stop) = 0;

  virtual void StartProgress(int startValue, int endValue, int minimum, int maximum, int step) = 0;
  virtual void StartProgress(bool enableCancel, const std::string& message, int startValue, int endValue,
                             int minimum, int maximum, int step, const std::string& dialogTitle,
                             Form* owner) = 0;
  virtual void StartProgress(bool enableCancel, const std::string& message, int startValue, int endValue,
                             int minimum, int maximum, int step) = 0;
  virtual void StartProgress(bool enableCancel, const std::string& message, int minimum, int maximum, int step,
                             const std::string& dialogTitle, Form* owner) = 0;
  virtual void StartProgress(bool enableCancel, const std::string& message, int minimum, int maximum,
                             int step) = 0;
  virtual void StartProgress(bool enableCancel, const std::string& message) = 0;

  virtual bool SetProgressValue(int value) = 0;
  virtual int GetProgressValue() const = 0;
  virtual bool PerformStepProgressValue() = 0;
  // The parallel variants may be called from worker threads; the bar guards itself.
  virtual bool SetProgressValueForParallel(int value) = 0;
  virtual bool PerformStepProgressValueForParallel() = 0;
  virtual bool IsCancelProgress() const = 0;
  virtual void EndProgress(bool update) = 0;

  virtual void EscapeKeyDown() = 0;
  virtual bool IsEscapeKeyDown() const = 0;
  virtual void ClearEscapeKeyDown() = 0;
  // The control repainted while progress runs (null: none).
  virtual void SetInvalidateControl(Control* control) = 0;
};

}  // namespace Halvex::Tools
