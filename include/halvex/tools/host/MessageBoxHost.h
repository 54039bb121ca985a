#pragma once
// The host's message box: shows a modal box and answers the button pressed.

#include <string>

#include "halvex/tools/host/DialogResult.h"
#include "halvex/tools/host/IWin32Window.h"
#include "halvex/tools/host/MessageBoxButtons.h"
#include "halvex/tools/host/MessageBoxDefaultButton.h"
#include "halvex/tools/host/MessageBoxIcon.h"
#include "halvex/tools/host/MessageBoxOptions.h"

namespace Halvex::Tools {

class MessageBoxHost {
 public:
  virtual ~MessageBoxHost() = default;
  // owner null: the box belongs to the active window. Blocks until the box has closed.
  virtual DialogResult Show(IWin32Window* owner, const std::string& text, const std::string& caption,
                            MessageBoxButtons buttons, MessageBoxIcon icon,
                            MessageBoxDefaultButton defaultButton, MessageBoxOptions options) = 0;
};

}  // namespace Halvex::Tools
