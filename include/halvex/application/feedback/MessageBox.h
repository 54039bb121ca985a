#pragma once
// The platform message box with the program's fixed button and icon sets. The box itself is
// the host's (Tools::HostServices::MessageBox). While one of these boxes is open the form
// registry's ShowMessageBox is true, so the host can tell that a modal interaction runs.
//
// In the batch run mode nothing is shown: the operations with a result answer Cancel (2),
// even where Cancel is not one of the box's buttons, the others return at once.
// Without an installed host message box nothing can be shown either and nothing may block:
// the caption and text are written to standard error, one line, and the answer is Cancel as
// in the batch run mode, so no question is ever answered Yes or Retry on the user's behalf.

#include <string>

#include "halvex/tools/host/DialogResult.h"
#include "halvex/tools/host/IWin32Window.h"
#include "halvex/tools/host/MessageBoxButtons.h"
#include "halvex/tools/host/MessageBoxDefaultButton.h"
#include "halvex/tools/host/MessageBoxIcon.h"
#include "halvex/tools/host/MessageBoxOptions.h"

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Application {

class MessageBox {
 public:
  MessageBox() = delete;

  // Owner: the active window. Caption: Info::ProductShortName where none is given.
  static void ShowError(const std::string& text);
  // An error box with the given caption and an OK button.
  static void ShowError(const std::string& text, const std::string& caption);
  // A warning box with an OK button, captioned with the product's short name.
  static void ShowWarning(const std::string& text);
  // A warning box with the given caption and an OK button.
  static void ShowWarning(const std::string& text, const std::string& caption);
  // A warning box with Yes and No; answers Yes or No (Cancel when nothing can be shown).
  static Tools::DialogResult ShowWarningYesNo(const std::string& text, const std::string& caption);
  // A warning box with Retry and Cancel; answers Retry or Cancel.
  static Tools::DialogResult ShowWarningRetryCancel(const std::string& text, const std::string& caption);
  // An information box with an OK button, captioned with the product's short name.
  static void ShowInformation(const std::string& text);
  // An information box with the given caption and an OK button.
  static void ShowInformation(const std::string& text, const std::string& caption);
  // An information box with Yes and No; answers Yes or No (Cancel when nothing can be shown).
  static Tools::DialogResult ShowInformationYesNo(const std::string& text, const std::string& caption);
  // An information box with Yes, No and Cancel; answers the button chosen.
  static Tools::DialogResult ShowInformationYesNoCancel(const std::string& text, const std::string& caption);
  // A question box with Yes and No; answers Yes or No (Cancel when nothing can be shown).
  static Tools::DialogResult ShowQuestionYesNo(const std::string& text, const std::string& caption);
  // A question box with Yes, No and Cancel; answers the button chosen.
  static Tools::DialogResult ShowQuestionYesNoCancel(const std::string& text, const std::string& caption);

  // The arguments go to the box unchanged; those left out are an empty caption, OK, no
  // icon, the first button as default and no options. owner null: the active window.
  static Tools::DialogResult Show(const std::string& text);
  // The text under the caption, with OK and no icon.
  static Tools::DialogResult Show(const std::string& text, const std::string& caption);
  // The text under the caption with the given buttons and no icon; answers the button chosen.
  static Tools::DialogResult Show(const std::string& text, const std::string& caption,
                                  Tools::MessageBoxButtons buttons);
  // The box with the given buttons and icon.
  static Tools::DialogResult Show(const std::string& text, const std::string& caption,
                                  Tools::MessageBoxButtons buttons, Tools::MessageBoxIcon icon);
  // The box with the given buttons, icon and default button.
  static Tools::DialogResult Show(const std::string& text, const std::string& caption,
                                  Tools::MessageBoxButtons buttons, Tools::MessageBoxIcon icon,
                                  Tools::MessageBoxDefaultButton defaultButton);
  // The box with every setting given; nothing is left to a default.
  static Tools::DialogResult Show(const std::string& text, const std::string& caption,
                                  Tools::MessageBoxButtons buttons, Tools::MessageBoxIcon icon,
                                  Tools::MessageBoxDefaultButton defaultButton, Tools::MessageBoxOptions options);
  // The text in a box owned by owner (null: the active window), no caption, OK, no icon.
  static Tools::DialogResult Show(Tools::IWin32Window* owner, const std::string& text);
  // The text under the caption in a box owned by owner, with OK and no icon.
  static Tools::DialogResult Show(Tools::IWin32Window* owner, const std::string& text, const std::string& caption);
  // A box owned by owner with the given buttons and no icon; answers the button chosen.
  static Tools::DialogResult Show(Tools::IWin32Window* owner, const std::string& text, const std::string& caption,
                                  Tools::MessageBoxButtons buttons);
  // A box owned by owner with the given buttons and icon.
  static Tools::DialogResult Show(Tools::IWin32Window* owner, const std::string& text, const std::string& caption,
                                  Tools::MessageBoxButtons buttons, Tools::MessageBoxIcon icon);
  // A box owned by owner with the given buttons, icon and default button.
  static Tools::DialogResult Show(Tools::IWin32Window* owner, const std::string& text, const std::string& caption,
                                  Tools::MessageBoxButtons buttons, Tools::MessageBoxIcon icon,
                                  Tools::MessageBoxDefaultButton defaultButton);
  // A box owned by owner with every setting given; the arguments reach the host's box as
  // they are. The other Show overloads end here.
  static Tools::DialogResult Show(Tools::IWin32Window* owner, const std::string& text, const std::string& caption,
                                  Tools::MessageBoxButtons buttons, Tools::MessageBoxIcon icon,
                                  Tools::MessageBoxDefaultButton defaultButton, Tools::MessageBoxOptions options);

  // True once the form registry is stored (Application::FormManager, after start-up).
  static bool Avaliable();
};

// Win32 spellings (halvex/Win32MacrosSuspend.h): a host's MessageBox arrives as one of these.
using MessageBoxA = MessageBox;
using MessageBoxW = MessageBox;

}  // namespace Halvex::Application

#include "halvex/Win32MacrosRestore.h"
