/*
 * Adds an owner record to a mutex, so that misuse by a thread is reported instead of hanging or
 * being undefined. owner_ is changed only while mutex_ is held.
 */
#include "halvex/tools/common/SyncLocker.h"

#include <stdexcept>
#include <system_error>

namespace Halvex::Tools {

void SyncLocker::Lock() {
  // Only the owning thread can see its own id here, so a relaxed read is enough.
  if (owner_.load(std::memory_order_relaxed) == std::this_thread::get_id()) {
    throw std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur), "SyncLocker::Lock");
  }
  mutex_.lock();
  owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
}

bool SyncLocker::TryLock() {
  // The thread already holding the lock gets false here, where Lock throws.
  if (owner_.load(std::memory_order_relaxed) == std::this_thread::get_id()) return false;
  if (!mutex_.try_lock()) return false;
  owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
  return true;
}

void SyncLocker::Unlock() {
  if (owner_.load(std::memory_order_relaxed) != std::this_thread::get_id()) {
    throw std::logic_error("SyncLocker::Unlock: the calling thread does not hold the lock");
  }
  // Cleared before the release; afterwards it could erase the id the next owner has just stored.
  owner_.store(std::thread::id{}, std::memory_order_relaxed);
  mutex_.unlock();
}

}  // namespace Halvex::Tools
