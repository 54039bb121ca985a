#pragma once
// Who and where the program runs, beyond the current user's own record (System.h): the
// computer's name, the user's domain and the directory service that holds the users' full
// names. One implementation per OS is chosen at build time (CreateNativeMachineIdentity);
// tests and headless hosts may install their own.

#include <memory>
#include <optional>
#include <string>

namespace Halvex::OS {

class MachineIdentity {
 public:
  virtual ~MachineIdentity() = default;

  // The computer's network name.
  virtual std::string MachineName() const = 0;
  // The domain the user's account belongs to; the computer's name for a local account.
  virtual std::string UserDomainName() const = 0;
  // The full name the directory service holds for the account domain/user. Empty optional
  // when the lookup fails (no such account, no network, no full name recorded); a present
  // empty text is a full name that was recorded as empty. May block on the network: callers
  // run it away from the user-interface thread.
  virtual std::optional<std::string> DirectoryFullName(const std::string& domain,
                                                       const std::string& user) const = 0;
};

// The OS implementation for this build.
std::shared_ptr<MachineIdentity> CreateNativeMachineIdentity();

// The identity services in use: the native ones unless a replacement was installed.
MachineIdentity& CurrentMachineIdentity();
// Installs a replacement; null goes back to the native implementation.
void InstallMachineIdentity(std::shared_ptr<MachineIdentity> identity);

}  // namespace Halvex::OS
