#pragma once
// Tool-tip requests handed to the main window's tool-tip service (MainForm::ToolTip) with the
// same arguments. Before the host window is stored there is no tool tip and nothing happens.

#include <string>

#include "halvex/tools/host/Control.h"

namespace Halvex::Application {

class ToolTip {
 public:
  ToolTip() = delete;

  // Gives control the tool tip the main window keeps under toolTipInfoID; offsetParentCount
  // and what is shown are the window's business.
  static void Set(Tools::Control& control, const std::string& toolTipInfoID, int offsetParentCount);
  // Gives control a tool tip with the given title and text.
  static void Set(Tools::Control& control, const std::string& title, const std::string& text, int offsetParentCount);
  // Gives control the tool tip of the command commandID (as the window describes it).
  static void SetByCommand(Tools::Control& control, const std::string& commandID, int offsetParentCount);
  // As SetByCommand, with shortcutKey passed on: whether the command's shortcut key is shown
  // is for the window to decide.
  static void SetByCommand(Tools::Control& control, const std::string& commandID, int offsetParentCount,
                           bool shortcutKey);
};

}  // namespace Halvex::Application
