#pragma once
// A top-level window of the host: a control with a window state, a border style, a dialog
// result and modal showing. The host tells the library which form is active so that modal
// dialogs find their default owner.

#include <memory>
#include <string>

#include "halvex/tools/host/Control.h"
#include "halvex/tools/host/DialogResult.h"
#include "halvex/tools/host/FormBorderStyle.h"
#include "halvex/tools/host/FormWindowState.h"
#include "halvex/tools/host/SizeGripStyle.h"

namespace Halvex::Tools {

class Form : public Control {
 public:
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;

  virtual FormWindowState WindowState() const = 0;
  virtual void SetWindowState(FormWindowState state) = 0;
  virtual Tools::FormBorderStyle FormBorderStyle() const = 0;
  virtual Tools::SizeGripStyle SizeGripStyle() const = 0;
  // Sizable or SizableToolWindow: the user can resize the form by its border.
  bool IsSizable() const {
    const auto style = FormBorderStyle();
    return style == Tools::FormBorderStyle::Sizable || style == Tools::FormBorderStyle::SizableToolWindow;
  }

  // Shows the form modally over owner (null: the host's choice) and waits until it closes.
  virtual Tools::DialogResult ShowDialog(IWin32Window* owner) = 0;
  virtual Tools::DialogResult DialogResult() const = 0;
  virtual void SetDialogResult(Tools::DialogResult result) = 0;
  virtual void Close() = 0;

  // Raised once, when the form is first shown; and when it has closed.
  Event<Form&> Shown;
  Event<Form&> FormClosed;

  // The application's active form, or null. The host reports activation changes.
  static std::shared_ptr<Form> ActiveForm();
  static void SetActiveForm(const std::shared_ptr<Form>& form);
};

}  // namespace Halvex::Tools
