#pragma once
// The main window of the terminal host: the message bar prints each text at its level, the
// status bar draws progress, tool tips and the shortcut bar are kept as text, and host
// commands are announced. It is what the program hands to Application::Initialize.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "halvex/tools/host/BasicMainForm.h"
#include "terminal/TerminalForm.h"
#include "terminal/TerminalStatusBar.h"

namespace Halvex::Terminal {

// Prints each message on its own line, marked and coloured by level. Counts them, so a run
// can say how many of each it saw. Any thread may report (the library calls the bar on the
// reporting thread).
class TerminalMessageBar final : public Tools::IMainFormMessageBar {
 public:
  void Error(const std::string& text) override;
  void Warning(const std::string& text) override;
  void Information(const std::string& text, bool showBar) override;
  void Normal(const std::string& text) override;
  void Debug(const std::string& text) override;

  // Messages per level name ("error", "warning", "information", "normal", "debug").
  std::map<std::string, int> Counts() const;

 private:
  void Print(const std::string& level, Tone tone, const std::string& text);
  mutable std::mutex lock_;
  std::map<std::string, int> counts_;
};

// Tool tips have nowhere to appear on a terminal: they are kept per control.
class TerminalToolTip final : public Tools::IMainFormToolTip {
 public:
  void Set(Tools::Control& control, const std::string& toolTipInfoID, int offsetParentCount) override;
  void Set(Tools::Control& control, const std::string& title, const std::string& text,
           int offsetParentCount) override;
  void SetByCommand(Tools::Control& control, const std::string& commandID, int offsetParentCount) override;
  void SetByCommand(Tools::Control& control, const std::string& commandID, int offsetParentCount,
                    bool shortcutKey) override;

  // The last tip set on each control, by the control's name.
  const std::map<std::string, std::string>& Tips() const { return tips_; }

 private:
  std::map<std::string, std::string> tips_;
};

// The shortcut bar as a list of entries; it is never edited here, so it never needs saving.
class TerminalShortcutBar final : public Tools::IMainFormShortcutBar {
 public:
  void AddItem(const std::string& command, const std::optional<std::string>& argument,
               const std::optional<std::string>& name, const std::optional<std::string>& group,
               const std::string& imageKey, const std::optional<std::string>& extra) override;
  void AddItemWithDialog(const std::string& command, const std::optional<std::string>& argument,
                         const std::optional<std::string>& name, const std::optional<std::string>& group,
                         const std::string& imageKey, bool isUserParts) override;
  bool AddItemWithDialogCopy(const std::string& command, const std::optional<std::string>& argument,
                             bool isPaperEntity, const std::optional<std::string>& name,
                             const std::optional<std::string>& group, std::shared_ptr<Tools::Bitmap> image) override;
  void AddUserImages(const std::string& imageKey, std::shared_ptr<Tools::Bitmap> image) override;
  std::string GetNewLibraryFilename() override;
  bool EditShortcut() const override { return false; }
  bool SharingStart(bool) override { return true; }
  bool SharingEnd() override { return true; }
  void Save() override {}

  const std::vector<std::string>& Items() const { return items_; }

 private:
  std::vector<std::string> items_;
  int libraries_ = 0;
};

class TerminalMainForm final : public TerminalFormOf<Tools::BasicMainForm> {
 public:
  TerminalMainForm();

  Tools::IMainFormMessageBar& MessageBar() override { return messageBar_; }
  Tools::IStatusBar& StatusBar() override { return statusBar_; }
  Tools::IMainFormToolTip& ToolTip() override { return toolTip_; }
  bool CreatedShortcutBar() const override { return true; }
  std::shared_ptr<Tools::IMainFormShortcutBar> ShortcutBar() override { return shortcutBar_; }

  void OnCommand(const std::string& command) override;
  // No host command can run from the terminal.
  void OnCommandStatus(const std::string& command, Tools::CommandStatus& status) override;
  // Links are shown, not opened: the program must not start other programs.
  bool OpenHyperLink(const std::string& path) override;
  void AddOpenFileProcessByIdle(const std::string& filename) override;

  TerminalMessageBar& Messages() { return messageBar_; }
  TerminalStatusBar& Progress() { return statusBar_; }
  TerminalToolTip& ToolTips() { return toolTip_; }
  TerminalShortcutBar& Shortcuts() { return *shortcutBar_; }

 private:
  TerminalMessageBar messageBar_;
  TerminalStatusBar statusBar_;
  TerminalToolTip toolTip_;
  std::shared_ptr<TerminalShortcutBar> shortcutBar_;
};

}  // namespace Halvex::Terminal
