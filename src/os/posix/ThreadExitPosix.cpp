#include "halvex/os/ThreadExit.h"

#include <utility>
#include <vector>

namespace Halvex::OS {
namespace {

// Set once the list below is gone; a plain flag outlives every thread_local destructor.
thread_local bool exitsGone = false;

struct ThreadExits {
  std::vector<std::pair<void (*)(void*), void*>> calls;
  ~ThreadExits() {
    while (!calls.empty()) {
      const auto call = calls.back();
      calls.pop_back();
      call.first(call.second);
    }
    exitsGone = true;
  }
};

thread_local ThreadExits exits;

}  // namespace

// Work registered by a destructor that runs after the list's own is not done.
void AtThreadExit(void (*function)(void*), void* argument) {
  if (!exitsGone) exits.calls.emplace_back(function, argument);
}

}  // namespace Halvex::OS
