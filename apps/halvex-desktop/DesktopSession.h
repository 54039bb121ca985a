#pragma once
// The program's side of the library's life: the folders it runs on (a scratch copy of the
// bundled sample, or the folders given), the set-up calls in their order, Initialize with the
// main window, and the shut-down that saves the user's settings.

#include <memory>
#include <string>
#include <vector>

#include "halvex/application/core/RunModeFlags.h"
#include "halvex/application/core/UserFileReports.h"

namespace Halvex::Desktop {

class DesktopMainWindow;

struct Folders {
  std::string Install;
  std::string User;
  std::string Common;
  std::string Temp;
};

// A folder path with its trailing separator.
std::string AsFolder(std::string path);
// The bundled sample installation (installed beside the program under share/halvex/sample,
// or the source tree's); throws std::runtime_error when there is none.
std::string SampleFolder();
// A fresh copy of the sample in a new folder under parent (the system's temporary folder
// when empty): the shipped files are never written. Its folders, and the copy's root in root.
Folders CopyOfSample(const std::string& parent, std::string& root);
// The given folders completed from the sample (install, common) and a temporary folder
// beside the user's; throws std::runtime_error naming a folder that does not exist.
Folders CompleteFolders(const Folders& given);

class DesktopSession {
 public:
  DesktopSession(Folders folders, Application::RunModeFlags runMode);
  ~DesktopSession();
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  // The set-up calls, the services, Application::Initialize with window. Returns what
  // Initialize answered (1: the user's folder was restored from its backup).
  int Start(std::shared_ptr<DesktopMainWindow> window, uint32_t screenDpi);
  // Application::Terminate (saving the user's settings in the normal run mode) and
  // MachineInfo::Terminate; the services are removed. Safe to call twice.
  void Stop();

  const Folders& Paths() const { return folders_; }
  int Result() const { return result_; }
  // The user files set aside during the start-up (damaged ones).
  const std::vector<Application::UnreadableSettingsFile>& SetAside() const { return setAside_; }

 private:
  Folders folders_;
  Application::RunModeFlags runMode_;
  std::shared_ptr<DesktopMainWindow> window_;
  std::vector<Application::UnreadableSettingsFile> setAside_;
  int result_ = 0;
  bool started_ = false;
  size_t unreadableBefore_ = 0;
};

}  // namespace Halvex::Desktop
