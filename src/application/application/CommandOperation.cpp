#include "halvex/application/application/CommandOperation.h"

#include <string>

#include "application/core/HostWindow.h"
#include "halvex/tools/host/CommandStatus.h"

namespace Halvex::Application {
namespace {

// Runs the command only when the host reports it can run now.
bool RunWhenEnabled(const std::string& command) {
  Tools::MainForm& mainForm = Detail::RequireMainForm();
  Tools::CommandStatus status;
  mainForm.OnCommandStatus(command, status);
  if (!status.Enabled()) return false;
  mainForm.OnCommand(command);
  return true;
}

}  // namespace

bool CommandOperation::RepeatTemp() { return RunWhenEnabled("Cmd.Operation.RepeatTemp"); }
bool CommandOperation::RepeatMouseMove() { return RunWhenEnabled("Cmd.Operation.RepeatMouseMove"); }

}  // namespace Halvex::Application
