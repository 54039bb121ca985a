#pragma once
// The host's main window: its message bar, status bar, tool tip and shortcut bar, and the
// commands and services the library asks of it.

#include <memory>
#include <string>

#include "halvex/tools/host/CommandStatus.h"
#include "halvex/tools/host/Form.h"
#include "halvex/tools/host/IMainFormMessageBar.h"
#include "halvex/tools/host/IMainFormShortcutBar.h"
#include "halvex/tools/host/IMainFormToolTip.h"
#include "halvex/tools/host/IStatusBar.h"

namespace Halvex::Tools {

class MainForm : public Form {
 public:
  // The window's message bar; it must exist for the window's lifetime.
  virtual IMainFormMessageBar& MessageBar() = 0;
  // The window's status bar with its progress display; it must exist for the window's
  // lifetime (ProgressBar fetches it for every call).
  virtual IStatusBar& StatusBar() = 0;
  // The window's tool tip; it must exist for the window's lifetime.
  virtual IMainFormToolTip& ToolTip() = 0;
  // True once the shortcut bar exists; ShortcutBar() is null before.
  virtual bool CreatedShortcutBar() const = 0;
  // The shortcut bar, or null until CreatedShortcutBar() is true (ShortcutBar's calls then
  // throw std::logic_error).
  virtual std::shared_ptr<IMainFormShortcutBar> ShortcutBar() = 0;

  // Runs a host command given as text.
  virtual void OnCommand(const std::string& command) = 0;
  // Fills in status for command (whether it can run now).
  virtual void OnCommandStatus(const std::string& command, CommandStatus& status) = 0;
  // Opens a link or file in its program; true on success.
  virtual bool OpenHyperLink(const std::string& path) = 0;
  // The control whose help topic the help key opens (null: the main window's own).
  virtual void SetHelpTopicControl(Control* control) = 0;
  // Opens filename at the host's next idle moment.
  virtual void AddOpenFileProcessByIdle(const std::string& filename) = 0;
};

}  // namespace Halvex::Tools
