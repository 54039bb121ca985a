#pragma once
// The program's command line as a whole: its exit statuses, the error for a command it does
// not know, and the manual page and bash completion made from the parser's own help.

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace Halvex::Cli {

constexpr int SuccessStatus = 0;
// The command failed (the reason is the line on standard error); also settings diff
// --exit-code when the user's file differs from the defaults.
constexpr int FailureStatus = 1;
constexpr int DiffersStatus = 1;
// The command line itself is wrong: an unknown command or option, a missing argument.
constexpr int UsageStatus = 2;
// Stopped by Ctrl+C (128 + SIGINT, as shells report it).
constexpr int InterruptedStatus = 130;

// The exit statuses, as --help and the manual page list them.
std::string ExitStatusText();

// "unknown command 'x' ..." when arguments (the program's name first) name a command app
// does not have where one is expected; empty otherwise.
std::string UnknownCommand(const CLI::App& app, const std::vector<std::string>& arguments);

// The manual page (roff, section 1) made of every command's help.
std::string ManualPage(const CLI::App& app, const std::string& version);
// A bash completion script: the commands and options of each command, files for the rest.
std::string BashCompletion(const CLI::App& app);

}  // namespace Halvex::Cli
