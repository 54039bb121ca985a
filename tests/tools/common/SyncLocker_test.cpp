/*
 * Checks that the lock excludes other threads, blocks until it is released, and answers wrong use
 * by its owner or by another thread with an exception.
 */
#include "halvex/tools/common/SyncLocker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using Halvex::Tools::SyncLocker;

TEST(SyncLockerTest, ExcludesOtherThreads) {
  SyncLocker locker;
  long counter = 0;  // deliberately unsynchronised except by the locker
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 20000; ++i) {
        locker.Lock();
        // The increment reads, adds and writes back, so without exclusion updates could be lost
        // and the total fall short of 160000.
        ++counter;
        locker.Unlock();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(counter, 8 * 20000);
}

TEST(SyncLockerTest, LockBlocksUntilReleased) {
  SyncLocker locker;
  locker.Lock();
  std::atomic<bool> acquired{false};
  std::thread other([&] {
    locker.Lock();
    acquired = true;
    locker.Unlock();
  });
  // Gives the other thread time to reach Lock(), so the check below can notice a lock that lets it
  // through.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(acquired.load());
  // The probe runs on its own thread because TryLock() also refuses the thread that already holds
  // the lock.
  EXPECT_FALSE([&] {
    bool got = false;
    std::thread probe([&] { got = locker.TryLock(); });
    probe.join();
    return got;
  }());
  locker.Unlock();
  other.join();
  EXPECT_TRUE(acquired.load());
}

TEST(SyncLockerTest, MisuseIsReportedInsteadOfCorruptingTheLock) {
  SyncLocker locker;
  EXPECT_THROW(locker.Unlock(), std::logic_error);
  locker.Lock();
  // A second Lock() by the owner must throw instead of waiting for itself forever.
  EXPECT_THROW(locker.Lock(), std::system_error);
  EXPECT_FALSE(locker.TryLock());
  std::thread other([&] { EXPECT_THROW(locker.Unlock(), std::logic_error); });
  other.join();
  locker.Unlock();
  // Still usable afterwards, also through the standard lock helpers.
  { std::lock_guard guard(locker); }
  EXPECT_TRUE(locker.TryLock());
  locker.Unlock();
}

}  // namespace
