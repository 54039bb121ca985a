#include <CLI/CLI.hpp>

#include "commands/Commands.h"

namespace Halvex::Cli {
void AddIconsCommand(CLI::App&) {}
}  // namespace Halvex::Cli
