#include "halvex/testing/ResetRegistry.h"

#include <mutex>
#include <utility>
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

using Calls = std::vector<std::function<void()>> Registry::*;

bool Add(Calls list, std::function<void()> call) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  (registry.*list).push_back(std::move(call));
  return true;
}

// The calls run on a copy, outside the lock: one may register another or take long.
void RunAll(Calls list) {
  Registry& registry = TheRegistry();
  std::vector<std::function<void()>> calls;
  {
    std::lock_guard lock(registry.mutex);
    calls = registry.*list;
  }
  for (const auto& call : calls) call();
}

}  // namespace

bool RegisterReset(std::function<void()> reset) { return Add(&Registry::resets, std::move(reset)); }

void ResetAllForTesting() { RunAll(&Registry::resets); }

bool RegisterBackgroundWait(std::function<void()> wait) { return Add(&Registry::waits, std::move(wait)); }

void WaitForBackgroundWork() { RunAll(&Registry::waits); }

}  // namespace Halvex::Testing
