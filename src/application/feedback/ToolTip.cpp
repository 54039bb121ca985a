/*
 * Passes tool tip requests on to the tool tip object of the main form and keeps nothing here. The
 * form is looked up anew on every call; while there is none the request is silently dropped and
 * not remembered, so a tip set too early has to be set again.
 */
#include "halvex/application/feedback/ToolTip.h"

#include "halvex/application/core/MainWindow.h"

namespace Halvex::Application {

void ToolTip::Set(Tools::Control& control, const std::string& toolTipInfoID, int offsetParentCount) {
  if (const auto form = MainForm()) form->ToolTip().Set(control, toolTipInfoID, offsetParentCount);
}

void ToolTip::Set(Tools::Control& control, const std::string& title, const std::string& text, int offsetParentCount) {
  if (const auto form = MainForm()) form->ToolTip().Set(control, title, text, offsetParentCount);
}

void ToolTip::SetByCommand(Tools::Control& control, const std::string& commandID, int offsetParentCount) {
  if (const auto form = MainForm()) form->ToolTip().SetByCommand(control, commandID, offsetParentCount);
}

void ToolTip::SetByCommand(Tools::Control& control, const std::string& commandID, int offsetParentCount,
                           bool shortcutKey) {
  if (const auto form = MainForm()) form->ToolTip().SetByCommand(control, commandID, offsetParentCount, shortcutKey);
}

}  // namespace Halvex::Application
