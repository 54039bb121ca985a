#pragma once
// The library's window on the operating system: known folders, the current user and the
// other services the application layer takes from the OS. One implementation per OS is
// chosen at build time (CreateNativeSystem); tests and headless hosts may install their own.

#include <cstdint>
#include <memory>
#include <string>

namespace Halvex::OS {

enum class KnownFolder {
  Documents,              // the user's documents folder
  LocalApplicationData,   // per-user, non-roaming application data
  CommonApplicationData,  // machine-wide application data
};

class System {
 public:
  virtual ~System() = default;

  // The folder's path without a trailing separator.
  virtual std::string KnownFolderPath(KnownFolder folder) const = 0;
  // The name the current user logged on with.
  virtual std::string UserLogonName() const = 0;
  // The user's full (display) name, or empty when the system holds none.
  virtual std::string UserFullName() const = 0;
  // Full path of the running program file.
  virtual std::string ExecutablePath() const = 0;
};

// The OS implementation for this build.
std::shared_ptr<System> CreateNativeSystem();

// The services in use: the native ones unless a replacement was installed.
System& CurrentSystem();
// Installs a replacement; null goes back to the native implementation.
void InstallSystem(std::shared_ptr<System> system);

}  // namespace Halvex::OS
