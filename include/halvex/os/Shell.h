#pragma once
// Starting programs and handing files to the desktop. Programs get their arguments as a
// vector, never through a command interpreter, so no character of a path is ever taken as
// syntax. One implementation per OS is chosen at build time (CreateNativeShell); tests may
// install their own.

#include <memory>
#include <string>
#include <vector>

namespace Halvex::OS {

class Shell {
 public:
  virtual ~Shell() = default;

  // Starts `program` (looked up on the search path when it has no folder) with these
  // arguments and does not wait for it. False when it could not be started.
  virtual bool StartProcess(const std::string& program, const std::vector<std::string>& arguments) const = 0;
  // Shows the file selected in the file manager. Windows: "explorer.exe" with the argument
  // /select,"<path>". Linux: the desktop's file manager through the freedesktop FileManager1
  // service, else the file's folder opened with xdg-open. False when nothing could be started.
  virtual bool ShowInFileManager(const std::string& path) const = 0;
  // Opens the file with the program associated with it. False when the file does not exist
  // or no program could be started for it.
  virtual bool OpenWithAssociatedProgram(const std::string& path) const = 0;
};

std::shared_ptr<Shell> CreateNativeShell();
// The shell in use: the native one unless a replacement was installed.
Shell& CurrentShell();
// Installs a replacement; null goes back to the native implementation.
void InstallShell(std::shared_ptr<Shell> shell);

}  // namespace Halvex::OS
