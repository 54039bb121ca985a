/*
 * Stores the one system object the process shares, falling back to a native one while the slot is
 * empty.
 */
#include <mutex>

#include "halvex/os/System.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::OS {
namespace {

std::mutex systemMutex;
std::shared_ptr<System> installed;

const bool registered = Testing::RegisterReset([] { InstallSystem(nullptr); });

}  // namespace

System& CurrentSystem() {
  std::lock_guard lock(systemMutex);
  if (!installed) installed = CreateNativeSystem();
  return *installed;
}

// Passing null is allowed and brings the native system back on the next request.
void InstallSystem(std::shared_ptr<System> system) {
  std::lock_guard lock(systemMutex);
  installed = std::move(system);
}

}  // namespace Halvex::OS
