#pragma once
// The user-interface services of the terminal host (Tools::HostServices): message boxes that
// ask on the terminal, the cursor and keyboard as plain state, no window system, a clipboard
// of this process only, no touch; and a context menu stand-in.

#include <string>

#include "halvex/tools/host/BasicHostServices.h"
#include "halvex/tools/host/MessageBoxHost.h"

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Terminal {

// Shows the box as lines of text. On a terminal (input and output) it asks for a button;
// elsewhere it takes the default button and says so.
class TerminalMessageBox final : public Tools::MessageBoxHost {
 public:
  Tools::DialogResult Show(Tools::IWin32Window* owner, const std::string& text, const std::string& caption,
                           Tools::MessageBoxButtons buttons, Tools::MessageBoxIcon icon,
                           Tools::MessageBoxDefaultButton defaultButton, Tools::MessageBoxOptions options) override;
};

// The cursor and the keyboard as plain state (a terminal cannot tell which modifier keys are
// held), no window system, a clipboard that holds no data, no touch: the starter kit's.
using TerminalCursor = Tools::BasicCursorHost;
using TerminalKeyboard = Tools::BasicKeyboardHost;
using TerminalWindowSystem = Tools::BasicWindowSystemHost;
using TerminalClipboard = Tools::BasicClipboardHost;
using TerminalGestures = Tools::BasicGestureHost;

// A context menu announced as a line; there is nothing to choose from on a terminal.
class TerminalContextMenu final : public Tools::BasicContextMenuStrip {
 public:
  explicit TerminalContextMenu(std::string name) : name_(std::move(name)) {}

 protected:
  void ShowAt(const Tools::Point& screenPosition, Tools::ToolStripDropDownDirection) override;

 private:
  std::string name_;
};

// Installs every service above (Tools::HostServices); RemoveTerminalServices takes them out.
void InstallTerminalServices();
void RemoveTerminalServices();

}  // namespace Halvex::Terminal

#include "halvex/Win32MacrosRestore.h"
