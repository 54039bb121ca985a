#pragma once
// Tool-tip requests handed to the main window's tool-tip service (MainForm::ToolTip) with the
// same arguments. Before the host window is stored there is no tool tip and nothing happens.

#include <string>

#include "halvex/tools/host/Control.h"

namespace Halvex::Application {

class ToolTip {
 public:
  ToolTip() = delete;

  static void Set(Tools::Control& control, const std::string& toolTipInfoID, int offsetParentCount);
  static void Set(Tools::Control& control, const std::string& title, const std::string& text, int offsetParentCount);
  static void SetByCommand(Tools::Control& control, const std::string& commandID, int offsetParentCount);
  static void SetByCommand(Tools::Control& control, const std::string& commandID, int offsetParentCount,
                           bool shortcutKey);
};

}  // namespace Halvex::Application
