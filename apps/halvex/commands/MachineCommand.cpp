#include <CLI/CLI.hpp>

#include "commands/Commands.h"

namespace Halvex::Cli {
void AddMachineCommand(CLI::App&) {}
}  // namespace Halvex::Cli
