/*
 * Hands out the process's machine identity, built natively when first asked for and swappable at
 * run time.
 */
#include <mutex>

#include "halvex/os/MachineIdentity.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::OS {
namespace {

std::mutex identityMutex;
std::shared_ptr<MachineIdentity> installed;

const bool registered = Testing::RegisterReset([] { InstallMachineIdentity(nullptr); });

}  // namespace

MachineIdentity& CurrentMachineIdentity() {
  std::lock_guard lock(identityMutex);
  if (!installed) installed = CreateNativeMachineIdentity();
  return *installed;
}

void InstallMachineIdentity(std::shared_ptr<MachineIdentity> identity) {
  std::lock_guard lock(identityMutex);
  // The replaced object may be destroyed here under the lock, so its destructor must not call
  // CurrentMachineIdentity.
  installed = std::move(identity);
}

}  // namespace Halvex::OS
