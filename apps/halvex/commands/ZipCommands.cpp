#include <CLI/CLI.hpp>

#include "commands/Commands.h"

namespace Halvex::Cli {
void AddZipCommands(CLI::App&) {}
}  // namespace Halvex::Cli
