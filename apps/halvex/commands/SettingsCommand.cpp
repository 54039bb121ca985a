#include <CLI/CLI.hpp>

#include "commands/Commands.h"

namespace Halvex::Cli {
void AddSettingsCommand(CLI::App&) {}
}  // namespace Halvex::Cli
