// Thread-exit work through a fiber-local storage slot: its callback gets the slot's value, a
// list on the heap, and needs none of the thread's (emulated) thread_local storage.

#include "os/windows/Win32.h"

#include <utility>
#include <vector>

#include "halvex/os/ThreadExit.h"

namespace Halvex::OS {
namespace {

using ThreadExits = std::vector<std::pair<void (*)(void*), void*>>;

void WINAPI RunThreadExits(void* value) {
  auto* exits = static_cast<ThreadExits*>(value);
  if (exits == nullptr) return;
  while (!exits->empty()) {
    const auto call = exits->back();
    exits->pop_back();
    call.first(call.second);
  }
  delete exits;
}

DWORD ExitsIndex() {
  static const DWORD index = ::FlsAlloc(RunThreadExits);
  return index;
}

}  // namespace

void AtThreadExit(void (*function)(void*), void* argument) {
  const DWORD index = ExitsIndex();
  if (index == FLS_OUT_OF_INDEXES) return;  // the work is then never done: what it gives back stays taken
  auto* exits = static_cast<ThreadExits*>(::FlsGetValue(index));
  if (exits == nullptr) {
    exits = new ThreadExits;
    if (!::FlsSetValue(index, exits)) {
      delete exits;
      return;
    }
  }
  exits->emplace_back(function, argument);
}

}  // namespace Halvex::OS
