/*
 * Keeps one shared drives object for the process, made natively on demand and replaceable through
 * InstallDrives.
 */
#include <mutex>

#include "halvex/os/Drives.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::OS {
namespace {

std::mutex drivesMutex;
std::shared_ptr<Drives> installed;

// Installing null empties the slot, so the next CurrentDrives call creates a native object.
const bool registered = Testing::RegisterReset([] { InstallDrives(nullptr); });

}  // namespace

Drives& CurrentDrives() {
  std::lock_guard lock(drivesMutex);
  if (!installed) installed = CreateNativeDrives();
  return *installed;
}

void InstallDrives(std::shared_ptr<Drives> drives) {
  std::lock_guard lock(drivesMutex);
  installed = std::move(drives);
}

}  // namespace Halvex::OS
