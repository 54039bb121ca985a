#pragma once
// The host's side of the library's life: the set-up calls in their order, Application::
// Initialize with the terminal main window, and the shut-down.

#include <memory>

#include "Folders.h"
#include "halvex/application/core/RunModeFlags.h"
#include "terminal/TerminalMainForm.h"

namespace Halvex::Cli {

// Directories, Info, DpiHelper, the command resource and MachineInfo, as a host does before
// the main window exists. Enough for commands that read paths and files. The display-name
// lookup runs in the background only for the normal run mode, whose shut-down waits for it
// (MachineInfo::Terminate); otherwise MachineInfo takes the cached name or looks it up at once.
void SetUpLibrary(const Folders& folders, Application::RunModeFlags runMode);

// Started on SetUpLibrary's folders: the terminal services are installed and
// Application::Initialize has run with the main window. Stop (or the destructor) shuts down.
class Session {
 public:
  Session(const Folders& folders, Application::RunModeFlags runMode);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // What Application::Initialize answered (1: the user's folder was restored from its backup).
  int Result() const { return result_; }
  Terminal::TerminalMainForm& Window() { return *window_; }
  // Application::Terminate, then MachineInfo::Terminate (which writes the user's
  // Infomation.xml) in the normal run mode. Without Stop (a command that failed) nothing is
  // saved; the destructor only waits for the display-name lookup.
  void Stop();

 private:
  std::shared_ptr<Terminal::TerminalMainForm> window_;
  int result_ = 0;
  bool stopped_ = false;
};

}  // namespace Halvex::Cli
