#pragma once
// The tool-tip service of the host's main window. What is shown for an identifier or a
// command, and what offsetParentCount and shortcutKey change, is the window's business.

#include <string>

#include "halvex/tools/host/Control.h"

namespace Halvex::Tools {

class IMainFormToolTip {
 public:
  virtual ~IMainFormToolTip() = default;
  // Gives control the tool tip the window keeps under toolTipInfoID.
  virtual void Set(Control& control, const std::string& toolTipInfoID, int offsetParentCount) = 0;
  // Gives control a tool tip with this title and text.
  virtual void Set(Control& control, const std::string& title, const std::string& text, int offsetParentCount) = 0;
  // Gives control the tool tip of the command commandID.
  virtual void SetByCommand(Control& control, const std::string& commandID, int offsetParentCount) = 0;
  // Gives control the tool tip of the command commandID; shortcutKey is passed on from
  // ToolTip::SetByCommand (with the command's shortcut key or without, as the window decides).
  virtual void SetByCommand(Control& control, const std::string& commandID, int offsetParentCount,
                            bool shortcutKey) = 0;
};

}  // namespace Halvex::Tools
