// halvex machine: the machine report and the memory report, as a support request quotes them.

#include <CLI/CLI.hpp>
#include <memory>

#include "Folders.h"
#include "Session.h"
#include "commands/Commands.h"
#include "commands/MachineReport.h"
#include "halvex/application/platform/MachineReport.h"

namespace Halvex::Cli {

// The folders and the --json flag live in shared pointers, because the callback reads them only
// after parsing, when this function has returned.
void AddMachineCommand(CLI::App& app) {
  auto options = std::make_shared<FolderOptions>();
  CLI::App* command = app.add_subcommand("machine", "The machine report and the memory report");
  AddFolderOptions(*command, *options);
  auto json = std::make_shared<bool>(false);
  command->add_flag("--json", *json,
                    "One JSON object: MachineName, UserName, AccountName, Culture (strings), DeviceDpi (number), "
                    "Is64, IsSupportOS, IsJapaneseLocale (booleans), OperatingSystem and Memory (the two reports' "
                    "text)");
  command->callback([options, json] {
    // Declared first so that it outlasts the report. The library is then set up on the resolved
    // folders, and MachineSpec is initialised before PrintMachineReport asks it for its values.
    ScratchFolder scratch("halvex-machine", false);
    SetUpLibrary(Resolve(*options, Access::Read, scratch), Application::RunModeFlags::Batch);
    Application::MachineSpec::Initialize();
    PrintMachineReport(*json);
  });
}

}  // namespace Halvex::Cli
