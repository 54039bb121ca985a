/*
 * Brings the library up in a fixed order and takes it down again. SetUpLibrary alone serves
 * commands that need only paths and files; a Session adds the terminal services, the main window
 * and the application itself. The run mode links both ends: only the normal mode starts the
 * background name lookup, so only that mode calls MachineInfo::Terminate.
 */
#include "Session.h"

#include "halvex/application/application/CommandInfosResource.h"
#include "halvex/application/application/Lifecycle.h"
#include "halvex/application/core/Info.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/platform/DpiHelper.h"
#include "halvex/application/platform/MachineInfo.h"
#include "halvex/tools/host/Form.h"
#include "terminal/TerminalServices.h"

namespace Halvex::Cli {

namespace App = Halvex::Application;

void SetUpLibrary(const Folders& folders, App::RunModeFlags runMode) {
  // The display-name lookup may be slow: it runs while the rest is set up.
  if (runMode == App::RunModeFlags::Normal) App::MachineInfo::BackgroundCreateAccountName();
  App::Directories::Initialize(folders.Install, folders.User, folders.Common, folders.Temp);
  App::Info::Initialize(runMode, "Halvex", "Building services CAD", "Halvex Building Services", "Halvex", "1.6.1",
                        0x01060100u, "2024.04", "64", "Terminal", "EN", 0);
  App::DpiHelper::Initialize();
  // This platform ships the command table beside the program rather than inside it.
  App::SetCommandInfosResource(folders.Install + "CommandInfos_EN.xml");
  App::MachineInfo::Initialize("en-US", nullptr);
}

Session::Session(const Folders& folders, App::RunModeFlags runMode)
    : window_(std::make_shared<Terminal::TerminalMainForm>()) {
  SetUpLibrary(folders, runMode);
  Terminal::InstallTerminalServices();
  result_ = App::Initialize(window_);
  Tools::Form::SetActiveForm(window_);
}

void Session::Stop() {
  if (stopped_) return;
  // Set before the work, so a second call returns at once even if the first one threw.
  stopped_ = true;
  App::Terminate();
  if (App::Info::RunModeIsNormal()) App::MachineInfo::Terminate();
  Tools::Form::SetActiveForm(nullptr);
}

Session::~Session() {
  // Reached without Stop when a command failed; an exception leaving a destructor would end the
  // program, hence the catch.
  if (!stopped_ && App::Info::RunModeIsNormal()) {
    try {
      App::MachineInfo::Terminate();
    } catch (...) {
    }
  }
  Tools::Form::SetActiveForm(nullptr);
  Terminal::RemoveTerminalServices();
}

}  // namespace Halvex::Cli
