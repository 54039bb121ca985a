/*
 * Owns the process's current shell, which is created lazily and can be exchanged under the same
 * mutex.
 */
#include <mutex>

#include "halvex/os/Shell.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::OS {
namespace {

std::mutex shellMutex;
std::shared_ptr<Shell> installed;

const bool registered = Testing::RegisterReset([] { InstallShell(nullptr); });

}  // namespace

Shell& CurrentShell() {
  std::lock_guard lock(shellMutex);
  if (!installed) installed = CreateNativeShell();
  return *installed;
}

// References handed out earlier still point to the old shell, not this one.
void InstallShell(std::shared_ptr<Shell> shell) {
  std::lock_guard lock(shellMutex);
  installed = std::move(shell);
}

}  // namespace Halvex::OS
