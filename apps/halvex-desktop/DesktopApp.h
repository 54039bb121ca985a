#pragma once
// The program around the main window: its menus (File with the recent files and commands,
// backup, restore, ZIP; Tools with the settings editor, icon browser and machine report),
// the shortcut bar's items, and what it tells the user after the start-up.

#include <QObject>
#include <memory>
#include <string>

#include "DesktopSession.h"
#include "host/DesktopMainWindow.h"

class QMenu;

namespace Halvex::Desktop {

class DesktopApp final : public QObject {
 public:
  DesktopApp(std::shared_ptr<DesktopMainWindow> window, DesktopSession& session);

  // After DesktopSession::Start: the shortcut bar's items and the start-up report.
  void AfterStart();
  DesktopMainWindow& Window() { return *window_; }

  // The commands, as the menus and the shortcut bar run them.
  void OpenFile(const std::string& path);
  void ShowSettingsEditor();
  void ShowIconBrowser();
  void ShowMachineReport();
  void ZipDataFolderAsked();
  void ExtractArchiveAsked();

 private:
  void BuildMenus();
  void RegisterCommands();
  void FillRecentFiles(QMenu& menu);
  void FillRecentCommands(QMenu& menu);
  void ReportStartUp();

  std::shared_ptr<DesktopMainWindow> window_;
  DesktopSession& session_;
};

}  // namespace Halvex::Desktop
