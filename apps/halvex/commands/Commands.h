#pragma once
// The program's subcommands. Each Add... registers one on the program's parser with its
// options and help; its callback does the work and throws CommandError (or any exception)
// with a one-line reason on failure.

#include <stdexcept>
#include <string>

namespace CLI {
class App;
}

namespace Halvex::Cli {

// A failure with its exit status (1 unless said otherwise; 130 after Ctrl+C); an empty what()
// ends the program with the status and no message.
class CommandError : public std::runtime_error {
 public:
  explicit CommandError(const std::string& what, int status = 1) : std::runtime_error(what), status_(status) {}
  int Status() const { return status_; }

 private:
  int status_;
};

void AddDemoCommand(CLI::App& app);
void AddPathsCommand(CLI::App& app);
void AddSettingsCommand(CLI::App& app);
void AddMachineCommand(CLI::App& app);
void AddBackupCommands(CLI::App& app);
void AddZipCommands(CLI::App& app);
void AddIconsCommand(CLI::App& app);

}  // namespace Halvex::Cli
