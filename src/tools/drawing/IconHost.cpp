/*
 * Holds one process-wide icon host behind a mutex. Callers of Installed get their own shared_ptr,
 * so a host replaced or reset meanwhile lives until they release it.
 */
#include <mutex>

#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/drawing/Icon.h"

namespace Halvex::Tools {
namespace {

std::mutex hostMutex;
std::shared_ptr<IconHost> installedHost;

const bool registered = Testing::RegisterReset([] {
  std::lock_guard lock(hostMutex);
  installedHost.reset();
});

}  // namespace

std::shared_ptr<IconHost> IconHost::Installed() {
  std::lock_guard lock(hostMutex);
  return installedHost;
}

void IconHost::Install(std::shared_ptr<IconHost> host) {
  std::lock_guard lock(hostMutex);
  installedHost = std::move(host);
}

}  // namespace Halvex::Tools
