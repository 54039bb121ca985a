#pragma once
// Tool tips on Qt widgets: a text by tool-tip id (the installation's tool-tip table), a
// title and text, or a command's name and description (with its shortcut key when asked).
// offsetParentCount moves the tip that many parents up from the control's widget.

#include <map>
#include <string>

#include "halvex/tools/host/IMainFormToolTip.h"

class QWidget;

namespace Halvex::Desktop {

class DesktopToolTip final : public Tools::IMainFormToolTip {
 public:
  void Set(Tools::Control& control, const std::string& toolTipInfoID, int offsetParentCount) override;
  void Set(Tools::Control& control, const std::string& title, const std::string& text, int offsetParentCount) override;
  void SetByCommand(Tools::Control& control, const std::string& commandID, int offsetParentCount) override;
  void SetByCommand(Tools::Control& control, const std::string& commandID, int offsetParentCount,
                    bool shortcutKey) override;

  // The tip of a command as the tool bar shows it.
  static std::string CommandTip(const std::string& commandID, bool shortcutKey);

 private:
  static void Apply(Tools::Control& control, int offsetParentCount, const std::string& text);
};

}  // namespace Halvex::Desktop
