#pragma once
// Work to be done when the calling thread ends, for per-thread state that must be given back.
// POSIX: a thread_local object's destructor. Windows: a fiber-local storage callback, because
// MinGW runs thread_local destructors after it has freed the thread's storage, so such a
// destructor would read freed memory.

namespace Halvex::OS {

// Calls function(argument) on this thread as it ends; the latest registered runs first. Work
// registered while the thread's own ending is already under way may not be done.
void AtThreadExit(void (*function)(void*), void* argument);

}  // namespace Halvex::OS
