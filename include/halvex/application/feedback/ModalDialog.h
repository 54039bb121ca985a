#pragma once
// Forms and common dialogs shown modally: registered with the host's form registry for
// exactly the time they are shown, the form made the main window's help topic control while
// it is open, and, given a key, the form's size (useBounds false: key windowSizeKey) or
// bounds (useBounds true: key "ResetableWindowBounds$" + windowSizeKey) restored from the
// parameters store before and saved to it after the showing, at the device DPI.
//
// In the batch run mode nothing is shown and the result is Cancel. The default owner is the
// application's active form, else the host main window, else none (the host's choice).
// When the help topic control is given back after the form has closed, it returns to the
// enclosing dialog shown here, or to the main window's own (null), so the host never keeps a
// closed form. Steps whose object does not exist yet are left out: no help topic without the
// main window, no registration without the registry, no placement without the parameters
// store. When the showing throws, the form is still unregistered and the help topic given
// back; its placement is then not saved.

#include <string>

#include "halvex/tools/host/CommonDialog.h"
#include "halvex/tools/host/DialogResult.h"
#include "halvex/tools/host/Form.h"
#include "halvex/tools/host/IWin32Window.h"

namespace Halvex::Application {

class ModalDialog {
 public:
  ModalDialog() = delete;

  // Shows form modally over owner with its placement kept under windowSizeKey: its bounds
  // when useBounds, else its size. Answers the form's result.
  static Tools::DialogResult Show(Tools::Form& form, Tools::IWin32Window* owner, const std::string& windowSizeKey,
                                  bool useBounds);
  // Shows form modally over owner with its size (not its position) kept under windowSizeKey.
  static Tools::DialogResult Show(Tools::Form& form, Tools::IWin32Window* owner, const std::string& windowSizeKey);
  // As the first Show, over the default owner.
  static Tools::DialogResult Show(Tools::Form& form, const std::string& windowSizeKey, bool useBounds);
  // Shows form modally over the default owner with its size kept under windowSizeKey.
  static Tools::DialogResult Show(Tools::Form& form, const std::string& windowSizeKey);
  // Shows form modally over owner; its size and bounds are neither restored nor saved.
  static Tools::DialogResult Show(Tools::Form& form, Tools::IWin32Window* owner);
  // Shows form modally over the default owner, without placement.
  static Tools::DialogResult Show(Tools::Form& form);
  // Shows a common dialog (file, colour, font, ...) over owner, registered while open; no
  // help topic and no placement are involved.
  static Tools::DialogResult Show(Tools::CommonDialog& form, Tools::IWin32Window* owner);
  // Shows a common dialog over the default owner, as above.
  static Tools::DialogResult Show(Tools::CommonDialog& form);

  // The handler attached to a form's Shown event while it is shown with its bounds: a form in
  // the normal window state is moved one pixel to the right and back at once (so the window
  // system lays out the restored bounds); anything else is left alone.
  static void FormShown(Tools::IWin32Window* sender);
};

}  // namespace Halvex::Application
