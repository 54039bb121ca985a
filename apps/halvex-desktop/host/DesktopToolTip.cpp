/*
 * Builds tool-tip texts and puts them on the Qt widget behind a library control. Each setter
 * composes one string, from the tip table, a title and text, or CommandTip, and hands it to Apply,
 * which finds the widget. Nothing is kept between calls, so a tip shows the table and key bindings
 * as they were when it was set.
 */
#include "host/DesktopToolTip.h"

#include <QWidget>

#include "halvex/application/core/ReferenceData.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "host/QtConvert.h"
#include "host/WindowMessages.h"

namespace Halvex::Desktop {

// A handle without a widget changes nothing. The climb stops at the topmost widget: with an offset
// of 3 and one parent above, that parent gets the tip.
void DesktopToolTip::Apply(Tools::Control& control, int offsetParentCount, const std::string& text) {
  QWidget* widget = WidgetOfHandle(control.Handle());
  for (int i = 0; widget && i < offsetParentCount && widget->parentWidget(); ++i) widget = widget->parentWidget();
  if (widget) widget->setToolTip(Q(text));
}

void DesktopToolTip::Set(Tools::Control& control, const std::string& toolTipInfoID, int offsetParentCount) {
  const auto tips = Application::ToolTipInfos();
  const std::optional<std::string> text = tips ? tips->ToolTip(toolTipInfoID) : std::nullopt;
  // Without a table or a matching entry, the id itself is shown.
  Apply(control, offsetParentCount, text.value_or(toolTipInfoID));
}

void DesktopToolTip::Set(Tools::Control& control, const std::string& title, const std::string& text,
                         int offsetParentCount) {
  Apply(control, offsetParentCount, title.empty() ? text : text.empty() ? title : title + "\n" + text);
}

void DesktopToolTip::SetByCommand(Tools::Control& control, const std::string& commandID, int offsetParentCount) {
  SetByCommand(control, commandID, offsetParentCount, false);
}

void DesktopToolTip::SetByCommand(Tools::Control& control, const std::string& commandID, int offsetParentCount,
                                  bool shortcutKey) {
  Apply(control, offsetParentCount, CommandTip(commandID, shortcutKey));
}

// An unknown command is shown by its id, without a description. A command named Open with key
// Ctrl+O gives "Open (Ctrl+O)", then its description on a second line.
std::string DesktopToolTip::CommandTip(const std::string& commandID, bool shortcutKey) {
  const auto infos = Application::CommandInfos();
  const auto info = infos ? infos->Item(commandID) : nullptr;
  std::string tip = info ? info->Name : commandID;
  if (shortcutKey) {
    // The user's bindings map keys to commands: the first key bound to this one is shown.
    if (const auto keys = Application::LocalSettingsData::ShortcutKeys())
      for (const std::string& key : keys->Keys())
        if (keys->Item(key) == commandID) {
          tip += " (" + key + ")";
          break;
        }
  }
  if (info && !info->Description.empty()) tip += "\n" + info->Description;
  return tip;
}

}  // namespace Halvex::Desktop
