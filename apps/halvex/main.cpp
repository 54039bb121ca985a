// halvex: the library run end to end by a terminal host (`halvex demo`), and the support
// tool for an installation and a user's data folder (the other subcommands).

#include <CLI/CLI.hpp>
#include <exception>
#include <string>
#include <vector>

#include "commands/Commands.h"
#include "platform/Process.h"
#include "terminal/Console.h"
#include "terminal/TerminalStatusBar.h"

int main(int argc, char** argv) {
  using namespace Halvex;
  Platform::PrepareProcess();
  CLI::App app("The Halvex library's terminal host: a demo of the whole library and a tool for the user's data",
               "halvex");
  app.require_subcommand(1);
  // --no-color may also follow the subcommand.
  app.fallthrough();
  bool noColor = false;
  app.add_flag("--no-color", noColor, "No colours (also when NO_COLOR is set or output is not a terminal)");
  app.parse_complete_callback([&noColor] { Terminal::Console::Configure(noColor); });

  Cli::AddDemoCommand(app);
  Cli::AddPathsCommand(app);
  Cli::AddSettingsCommand(app);
  Cli::AddMachineCommand(app);
  Cli::AddBackupCommands(app);
  Cli::AddZipCommands(app);
  Cli::AddIconsCommand(app);

  try {
    const std::vector<std::string> arguments = Platform::Utf8Arguments(argc, argv);
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
    app.parse(static_cast<int>(pointers.size()), pointers.data());
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  } catch (const Cli::CommandError& e) {
    Terminal::Console::ErrorLine("halvex: error: " + std::string(e.what()));
    return e.Status();
  } catch (const Terminal::OperationCancelled&) {
    Terminal::Console::ErrorLine("halvex: cancelled; nothing was left half written");
    return 130;
  } catch (const std::exception& e) {
    Terminal::Console::ErrorLine("halvex: error: " + std::string(e.what()));
    return 1;
  }
  return 0;
}
