// Work registered for the end of a thread runs once the thread has ended, latest first, with
// its argument; and a thread that read a published pointer gives its hazard slot back, so
// threads that come one after another share one slot.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "application/application/PublishedPointer.h"
#include "halvex/os/ThreadExit.h"

namespace {

std::mutex logMutex;
std::vector<std::string> exitLog;

void Record(void* text) {
  std::lock_guard<std::mutex> lock(logMutex);
  exitLog.push_back(static_cast<const char*>(text));
}

TEST(ThreadExit, WorkRunsWhenTheThreadEndsLatestFirst) {
  exitLog.clear();
  static const char first[] = "first";
  static const char second[] = "second";
  std::atomic<bool> registered{false};
  std::thread worker([&] {
    Halvex::OS::AtThreadExit(Record, const_cast<char*>(first));
    Halvex::OS::AtThreadExit(Record, const_cast<char*>(second));
    {
      std::lock_guard<std::mutex> lock(logMutex);
      EXPECT_TRUE(exitLog.empty()) << "ran before the thread ended";
    }
    registered = true;
  });
  worker.join();
  ASSERT_TRUE(registered);
  std::lock_guard<std::mutex> lock(logMutex);
  EXPECT_EQ(exitLog, (std::vector<std::string>{"second", "first"}));
}

size_t HazardSlotCount() {
  size_t count = 0;
  for (auto* slot = Halvex::Application::Detail::hazardSlots.load(); slot != nullptr; slot = slot->next) ++count;
  return count;
}

TEST(ThreadExit, EndedReadersGiveTheirHazardSlotsBack) {
  // Slots of earlier threads are free again once these have ended.
  std::thread([] { Halvex::Application::Detail::ThisThreadHazardSlot(); }).join();
  const size_t slots = HazardSlotCount();
  for (int i = 0; i < 20; ++i) {
    std::thread([] {
      auto& slot = Halvex::Application::Detail::ThisThreadHazardSlot();
      EXPECT_TRUE(slot.taken.load());
      slot.guarded.store(&slot);
    }).join();
  }
  EXPECT_EQ(HazardSlotCount(), slots);
  for (auto* slot = Halvex::Application::Detail::hazardSlots.load(); slot != nullptr; slot = slot->next) {
    if (slot == Halvex::Application::Detail::threadHazardSlot) continue;  // this thread's own
    EXPECT_FALSE(slot->taken.load());
    EXPECT_EQ(slot->guarded.load(), nullptr);
  }
}

}  // namespace
