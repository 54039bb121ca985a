/*
 * Gives the process a single machine facts object, either the installed one or a native one
 * created at the first request.
 */
#include <mutex>

#include "halvex/os/MachineFacts.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::OS {
namespace {

std::mutex factsMutex;
std::shared_ptr<MachineFacts> installed;

const bool registered = Testing::RegisterReset([] { InstallMachineFacts(nullptr); });

}  // namespace

MachineFacts& CurrentMachineFacts() {
  std::lock_guard lock(factsMutex);
  // Created under the lock, so threads racing here get the same object.
  if (!installed) installed = CreateNativeMachineFacts();
  return *installed;
}

void InstallMachineFacts(std::shared_ptr<MachineFacts> facts) {
  std::lock_guard lock(factsMutex);
  installed = std::move(facts);
}

}  // namespace Halvex::OS
