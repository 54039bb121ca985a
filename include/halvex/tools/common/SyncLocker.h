#pragma once
// A lock that one caller holds at a time, for data shared between threads.

#include <atomic>
#include <mutex>
#include <thread>

namespace Halvex::Tools {

class SyncLocker {
 public:
  SyncLocker() = default;
  SyncLocker(const SyncLocker&) = delete;
  SyncLocker& operator=(const SyncLocker&) = delete;

  // Blocks until the calling thread holds the lock. The lock is not recursive: a thread that
  // already holds it gets std::system_error (resource_deadlock_would_occur) instead of
  // waiting for itself forever.
  void Lock();
  // Releases the lock. Throws std::logic_error when the calling thread does not hold it,
  // rather than corrupting the lock.
  void Unlock();
  // Takes the lock when it is free; false otherwise, and also when the calling thread already
  // holds it. Never blocks.
  bool TryLock();

  // The same three under the standard names, so std::lock_guard and std::scoped_lock work.
  void lock() { Lock(); }
  // Unlock under its standard name.
  void unlock() { Unlock(); }
  // TryLock under its standard name.
  bool try_lock() { return TryLock(); }

 private:
  std::mutex mutex_;
  std::atomic<std::thread::id> owner_{};
};

}  // namespace Halvex::Tools
