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
  // Whether the wait cursor is kept off while progress runs (false until set).
  virtual bool DisabledWaitCursor() const = 0;
  // Keeps the wait cursor off (true) or lets it show (false) during later progress runs.
  virtual void SetDisabledWaitCursor(bool disabled) = 0;
  // Whether a progress run is under way: true from StartProgress until EndProgress.
  virtual bool EnabledProgress() const = 0;
  // Whether a stop of the current run was asked for with SetStopProgress(true); every
  // StartProgress clears it.
  virtual bool StopProgress() const = 0;
  // Asks the current run to stop (true) or withdraws that; while set, IsCancelProgress and the
  // value calls answer true.
  virtual void SetStopProgress(bool stop) = 0;

  // Begins a progress run: shows message (with a cancel button when enableCancel; in a dialog
  // titled dialogTitle over owner when those are given), clears an earlier stop or cancel and
  // sets the position to startValue kept within minimum..maximum. Without start and end values
  // the run goes from minimum to maximum; with neither, from 0 to 100 in steps of 1.
  virtual void StartProgress(int startValue, int endValue, int minimum, int maximum, int step) = 0;
  // A run with message and cancel permission, shown in a dialog titled dialogTitle over owner.
  virtual void StartProgress(bool enableCancel, const std::string& message, int startValue, int endValue,
                             int minimum, int maximum, int step, const std::string& dialogTitle,
                             Form* owner) = 0;
  // A run with message and cancel permission from startValue, without a dialog title or owner.
  virtual void StartProgress(bool enableCancel, const std::string& message, int startValue, int endValue,
                             int minimum, int maximum, int step) = 0;
  // A run from minimum to maximum in a dialog titled dialogTitle over owner.
  virtual void StartProgress(bool enableCancel, const std::string& message, int minimum, int maximum, int step,
                             const std::string& dialogTitle, Form* owner) = 0;
  // A run from minimum to maximum without a dialog title or owner.
  virtual void StartProgress(bool enableCancel, const std::string& message, int minimum, int maximum,
                             int step) = 0;
  // A run from 0 to 100 in steps of 1 without a dialog title or owner.
  virtual void StartProgress(bool enableCancel, const std::string& message) = 0;

  // Moves the position to value, kept within the run's minimum and maximum; true when the run
  // has been cancelled (the caller should then stop its work).
  virtual bool SetProgressValue(int value) = 0;
  // The current position of the run.
  virtual int GetProgressValue() const = 0;
  // Moves the position on by the run's step, kept within its maximum; true when the run has
  // been cancelled.
  virtual bool PerformStepProgressValue() = 0;
  // The parallel variants may be called from worker threads; the bar guards itself.
  virtual bool SetProgressValueForParallel(int value) = 0;
  // PerformStepProgressValue for worker threads; true when the run has been cancelled.
  virtual bool PerformStepProgressValueForParallel() = 0;
  // Whether the run is to stop: the user cancelled it, SetStopProgress(true) was called or the
  // Escape key was pressed (EscapeKeyDown).
  virtual bool IsCancelProgress() const = 0;
  // Ends the run and takes the display down; update (false from ProgressBar::End()) is the
  // bar's to interpret, typically a last refresh. Does nothing when no run is under way.
  virtual void EndProgress(bool update) = 0;

  // Records that the user pressed Escape; the run then counts as cancelled until
  // ClearEscapeKeyDown.
  virtual void EscapeKeyDown() = 0;
  // Whether Escape has been pressed since the last ClearEscapeKeyDown.
  virtual bool IsEscapeKeyDown() const = 0;
  // Forgets an Escape key press recorded by EscapeKeyDown.
  virtual void ClearEscapeKeyDown() = 0;
  // The control repainted while progress runs (null: none).
  virtual void SetInvalidateControl(Control* control) = 0;
};

}  // namespace Halvex::Tools
