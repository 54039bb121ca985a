#include "halvex/testing/ResetRegistry.h"

#include <mutex>
#include <vector>

namespace Halvex::Testing {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<std::function<void()>> resets;
  std::vector<std::function<void()>> waits;
};

// A function-local static, so registration from other translation units' static
// initialisers never runs before the registry exists.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

bool RegisterReset(std::function<void()> reset) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.resets.push_back(std::move(reset));
  return true;
}

void ResetAllForTesting() {
  Registry& registry = TheRegistry();
  std::vector<std::function<void()>> resets;
  {
    std::lock_guard lock(registry.mutex);
    resets = registry.resets;
  }
  for (const auto& reset : resets) reset();
}

bool RegisterBackgroundWait(std::function<void()> wait) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.waits.push_back(std::move(wait));
  return true;
}

void WaitForBackgroundWork() {
  Registry& registry = TheRegistry();
  std::vector<std::function<void()>> waits;
  {
    std::lock_guard lock(registry.mutex);
    waits = registry.waits;
  }
  for (const auto& wait : waits) wait();
}

}  // namespace Halvex::Testing
