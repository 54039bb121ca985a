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

  static Tools::DialogResult Show(Tools::Form& form, Tools::IWin32Window* owner, const std::string& windowSizeKey,
                                  bool useBounds);
  static Tools::DialogResult Show(Tools::Form& form, Tools::IWin32Window* owner, const std::string& windowSizeKey);
  static Tools::DialogResult Show(Tools::Form& form, const std::string& windowSizeKey, bool useBounds);
  static Tools::DialogResult Show(Tools::Form& form, const std::string& windowSizeKey);
  static Tools::DialogResult Show(Tools::Form& form, Tools::IWin32Window* owner);
  static Tools::DialogResult Show(Tools::Form& form);
  static Tools::DialogResult Show(Tools::CommonDialog& form, Tools::IWin32Window* owner);
  static Tools::DialogResult Show(Tools::CommonDialog& form);

  // The handler attached to a form's Shown event while it is shown with its bounds: a form in
  // the normal window state is moved one pixel to the right and back at once (so the window
  // system lays out the restored bounds); anything else is left alone.
  static void FormShown(Tools::IWin32Window* sender);
};

}  // namespace Halvex::Application
