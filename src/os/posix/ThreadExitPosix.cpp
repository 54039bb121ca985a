#include "halvex/os/ThreadExit.h"

#include <utility>
#include <vector>

namespace Halvex::OS {
namespace {

struct ThreadExits {
  std::vector<std::pair<void (*)(void*), void*>> calls;
  ~ThreadExits() {
    while (!calls.empty()) {
      const auto call = calls.back();
      calls.pop_back();
      call.first(call.second);
    }
  }
};

thread_local ThreadExits exits;

}  // namespace

void AtThreadExit(void (*function)(void*), void* argument) { exits.calls.emplace_back(function, argument); }

}  // namespace Halvex::OS
