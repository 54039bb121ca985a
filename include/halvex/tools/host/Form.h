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
  // The form's caption, the text of its title bar.
  virtual std::string Text() const = 0;
  // Changes the form's caption.
  virtual void SetText(const std::string& text) = 0;

  // Whether the form is normal, minimised or maximised; the library fits size grips and
  // dialog placement only to a normal form.
  virtual FormWindowState WindowState() const = 0;
  // Minimises, maximises or restores the form.
  virtual void SetWindowState(FormWindowState state) = 0;
  // The form's border, which decides whether the user can resize it (IsSizable).
  virtual Tools::FormBorderStyle FormBorderStyle() const = 0;
  // Whether the form shows a size grip in its lower right corner; with Hide the library draws
  // none either.
  virtual Tools::SizeGripStyle SizeGripStyle() const = 0;
  // Sizable or SizableToolWindow: the user can resize the form by its border.
  bool IsSizable() const {
    const auto style = FormBorderStyle();
    return style == Tools::FormBorderStyle::Sizable || style == Tools::FormBorderStyle::SizableToolWindow;
  }

  // Shows the form modally over owner (null: the host's choice) and waits until it closes.
  virtual Tools::DialogResult ShowDialog(IWin32Window* owner) = 0;
  // The result the form closed (or will close) with, as ShowDialog returns it.
  virtual Tools::DialogResult DialogResult() const = 0;
  // Sets the result ShowDialog returns; for a modal form this normally also closes it.
  virtual void SetDialogResult(Tools::DialogResult result) = 0;
  // Closes the form (ending ShowDialog when shown modally); FormClosed is raised once it has.
  virtual void Close() = 0;

  // Raised once, when the form is first shown; and when it has closed.
  Event<Form&> Shown;
  Event<Form&> FormClosed;

  // The application's active form, or null. The host reports activation changes.
  static std::shared_ptr<Form> ActiveForm();
  // Records form as the active one (null: none). Only a weak reference is kept, so a form the
  // host destroys stops being active without a call.
  static void SetActiveForm(const std::shared_ptr<Form>& form);
};

}  // namespace Halvex::Tools
