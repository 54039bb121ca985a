// halvex: the library run end to end by a terminal host (`halvex demo`), and the support
// tool for an installation and a user's data folder (the other subcommands).

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "commands/Commands.h"
#include "platform/Process.h"
#include "terminal/Console.h"
#include "terminal/TerminalStatusBar.h"

#ifndef HALVEX_VERSION
#error "HALVEX_VERSION is set by the build"
#endif

int main(int argc, char** argv) {
  using namespace Halvex;
  Platform::PrepareProcess();
  CLI::App app("The Halvex library's terminal host: a demo of the whole library and a tool for the user's data",
               "halvex");
  app.require_subcommand(1);
  // The switches may also follow the subcommand.
  app.fallthrough();
  app.footer(Cli::ExitStatusText());
  app.set_version_flag("--version", "halvex " HALVEX_VERSION);
  bool noColor = false;
  bool quiet = false;
  app.add_flag("--no-color", noColor, "No colours (also when NO_COLOR is set or the stream is not a terminal)");
  app.add_flag("-q,--quiet", quiet, "No notes and no progress on standard error; results and errors still appear");
  app.parse_complete_callback([&noColor, &quiet] { Terminal::Console::Configure(noColor, quiet); });

  Cli::AddDemoCommand(app);
  Cli::AddPathsCommand(app);
  Cli::AddSettingsCommand(app);
  Cli::AddMachineCommand(app);
  Cli::AddBackupCommands(app);
  Cli::AddZipCommands(app);
  Cli::AddIconsCommand(app);

  const std::vector<std::string> arguments = Platform::Utf8Arguments(argc, argv);
  // The build makes the manual page and the bash completion from the parser itself.
  if (arguments.size() == 3 && arguments[1] == "--generate" &&
      (arguments[2] == "manual" || arguments[2] == "bash-completion")) {
    std::fputs((arguments[2] == "manual" ? Cli::ManualPage(app, HALVEX_VERSION) : Cli::BashCompletion(app)).c_str(),
               stdout);
    return 0;
  }
  try {
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
    app.parse(static_cast<int>(pointers.size()), pointers.data());
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(e);
    const std::string unknown = Cli::UnknownCommand(app, arguments);
    if (!unknown.empty()) {
      Terminal::Console::ErrorLine("halvex: " + unknown);
      return Cli::UsageStatus;
    }
    app.exit(e);
    return Cli::UsageStatus;
  } catch (const Cli::CommandError& e) {
    // A status alone (settings diff --exit-code) comes without a message.
    if (*e.what()) Terminal::Console::ErrorLine("halvex: error: " + std::string(e.what()));
    return e.Status();
  } catch (const Terminal::OperationCancelled&) {
    Terminal::Console::ErrorLine("halvex: cancelled; nothing was left half written");
    return Cli::InterruptedStatus;
  } catch (const std::exception& e) {
    Terminal::Console::ErrorLine("halvex: error: " + std::string(e.what()));
    return Cli::FailureStatus;
  }
  return 0;
}
