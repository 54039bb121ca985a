#pragma once
// The main window: a QMainWindow that is the library's MainForm, with the message bar as a
// dock, the status bar with its progress display, the shortcut bar as a tool bar and a
// central area. Commands the library (or the user) runs reach the handlers the program
// registers; the window follows the DPI of the screen it is on.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "halvex/tools/host/MainForm.h"
#include "host/DesktopStatusBar.h"
#include "host/DesktopToolTip.h"
#include "host/MessageBarDock.h"
#include "host/QtForm.h"
#include "host/ShortcutToolBar.h"

class QEventLoop;

namespace Halvex::Desktop {

class DesktopMainWindow final : public QMainWindow, public QtFormOf<Tools::MainForm> {
 public:
  using CommandHandler = std::function<void(const std::optional<std::string>& argument)>;

  DesktopMainWindow();
  ~DesktopMainWindow() override;

  MessageBarDock& MessageDock() { return *messages_; }
  DesktopStatusBar& Status() { return *status_; }
  ShortcutToolBar& Shortcuts() { return *shortcuts_; }
  QWidget& Central() { return *central_; }

  // What a command does; an unknown command is reported on the message bar.
  void RegisterCommand(const std::string& command, CommandHandler handler);
  void RunCommand(const std::string& command, const std::optional<std::string>& argument);
  // Opening a file (from the recent list, or one named to the program); none: a message.
  void SetOpenFileHandler(std::function<void(const std::string&)> handler) { openFile_ = std::move(handler); }

  // The DPI the window's icons are made at; a screen change calls it with the new screen's.
  void ApplyDpi(uint32_t dpi);

  // --- MainForm
  Tools::IMainFormMessageBar& MessageBar() override { return *messages_; }
  Tools::IStatusBar& StatusBar() override { return *status_; }
  Tools::IMainFormToolTip& ToolTip() override { return toolTip_; }
  bool CreatedShortcutBar() const override { return true; }
  std::shared_ptr<Tools::IMainFormShortcutBar> ShortcutBar() override { return shortcuts_; }
  void OnCommand(const std::string& command) override { RunCommand(command, std::nullopt); }
  void OnCommandStatus(const std::string& command, Tools::CommandStatus& status) override;
  bool OpenHyperLink(const std::string& path) override;
  void SetHelpTopicControl(Tools::Control* control) override { helpTopic_ = control; }
  void AddOpenFileProcessByIdle(const std::string& filename) override;
  Tools::DialogResult ShowDialog(Tools::IWin32Window* owner) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FollowScreen();

  MessageBarDock* messages_;
  QWidget* central_;
  QToolBar* toolBar_;
  std::unique_ptr<DesktopStatusBar> status_;
  DesktopToolTip toolTip_;
  std::shared_ptr<ShortcutToolBar> shortcuts_;
  std::map<std::string, CommandHandler> commands_;
  std::function<void(const std::string&)> openFile_;
  Tools::Control* helpTopic_ = nullptr;
  bool shownOnce_ = false;
  QPointer<QEventLoop> modalLoop_;
  QMetaObject::Connection screenDpi_;
};

}  // namespace Halvex::Desktop
