#include <CLI/CLI.hpp>

#include "commands/Commands.h"

namespace Halvex::Cli {
void AddBackupCommands(CLI::App&) {}
}  // namespace Halvex::Cli
