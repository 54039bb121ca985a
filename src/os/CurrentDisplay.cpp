/*
 * Holds the process-wide display behind a mutex, creating the native one on first use unless
 * another was installed.
 */
#include <mutex>

#include "halvex/os/Display.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::OS {
namespace {

std::mutex displayMutex;
std::shared_ptr<Display> installed;

const bool registered = Testing::RegisterReset([] { InstallDisplay(nullptr); });

}  // namespace

Display& CurrentDisplay() {
  std::lock_guard lock(displayMutex);
  if (!installed) installed = CreateNativeDisplay();
  // The lock ends here, so the reference lasts only while something still owns the display.
  return *installed;
}

void InstallDisplay(std::shared_ptr<Display> display) {
  std::lock_guard lock(displayMutex);
  installed = std::move(display);
}

}  // namespace Halvex::OS
