// Several threads reporting, stocking and flushing at once: every report reaches the bar once,
// on its own thread, in that thread's order; every distinct stocked text is reported once in
// all, however the flushes interleave; nothing held before the window is lost.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "application/core/HostWindow.h"
#include "application/feedback/Reports.h"
#include "fakes/FakeConcurrentMainForm.h"
#include "halvex/application/core/Info.h"
#include "halvex/application/feedback/Message.h"
#include "halvex/application/feedback/Timekeeper.h"

namespace Halvex::Application {
namespace {

// Six threads with 300 texts each make 1800 reports; the expected totals are computed from these
// two constants. The test of held reports uses its own count of 100 per thread.
constexpr int Threads = 6;
constexpr int PerThread = 300;

// Names the thread and the position within it, such as "t2#7". The separator keeps pairs apart
// that would otherwise run together, such as thread 1 with 23 and thread 12 with 3.
std::string Text(int thread, int i) { return "t" + std::to_string(thread) + "#" + std::to_string(i); }

// Each worker registers its thread id, then reports numbered texts. Afterwards each recorded call
// is traced back to its thread and compared with the next number expected there, so the threads
// may interleave freely but no thread's own texts may be lost, doubled or reordered.
TEST(MessageThreads, ReportsReachTheBarOnceOnTheReportingThreadInItsOrder) {
  auto form = std::make_shared<Fakes::FakeConcurrentMainForm>();
  Detail::SetHostWindow(form, std::make_shared<Tools::FormManager>());
  std::map<std::thread::id, int> threadIndex;
  std::mutex indexMutex;
  std::vector<std::thread> workers;
  for (int t = 0; t < Threads; ++t) {
    // The index is captured by value because the loop changes it while the worker runs. The map
    // and the mutex are captured by reference and outlive the workers, which are joined below.
    workers.emplace_back([t, &threadIndex, &indexMutex] {
      {
        std::lock_guard lock(indexMutex);
        threadIndex[std::this_thread::get_id()] = t;
      }
      for (int i = 0; i < PerThread; ++i) {
        // Mixes single texts, lists and the format overload. The last one composes the same text
        // as the helper: thread 2 at 7 gives "t2#7".
        switch (i % 4) {
          case 0: Message::Error(Text(t, i)); break;
          case 1: Message::Warning(StringCollection{Text(t, i)}); break;
          case 2: Message::Information(Text(t, i), true); break;
          default: Message::Normal("{0}#{1}", {"t" + std::to_string(t), i}); break;
        }
      }
    });
  }
  // All workers are joined only after all have started, so no thread id can be reused for another
  // worker, and the map can then be read without the lock.
  for (std::thread& worker : workers) worker.join();
  std::vector<int> next(Threads, 0);
  const auto calls = form->BarCalls();
  ASSERT_EQ(calls.size(), static_cast<std::size_t>(Threads * PerThread));
  for (const Fakes::BarCall& call : calls) {
    // Throws when a call was made on a thread that is not one of the workers, so a report handed
    // over to another thread fails here.
    const int t = threadIndex.at(call.thread);
    EXPECT_EQ(call.text, Text(t, next[t])) << "thread " << t;
    ++next[t];
  }
}

TEST(MessageThreads, ConcurrentStockingAndFlushingReportsEachTextOnce) {
  auto form = std::make_shared<Fakes::FakeConcurrentMainForm>();
  Detail::SetHostWindow(form, std::make_shared<Tools::FormManager>());
  std::vector<std::thread> workers;
  for (int t = 0; t < Threads; ++t) {
    workers.emplace_back([t] {
      for (int i = 0; i < PerThread; ++i) {
        Message::Stock::Warning("shared " + std::to_string(i % 50));  // the same texts from every thread
        Message::Stock::Normal(Text(t, i));
        Message::IdleStock(Text(t, i));
        // Each thread flushes the stock five times (at 0, 60, 120, 180 and 240) and the idle stock
        // four times, while the others go on stocking.
        if (i % 60 == 0) Message::Stock::Flush();
        if (i % 75 == 0) Message::FlushIdleStock();
        Message::Stock::WarningContains("shared 1");
        Message::Stock::FindStartsWith("shared");
        Timekeeper::LapTime(Text(t, i), false);
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  // What was stocked after the last flush within the threads is still waiting, so both stocks are
  // flushed once more before counting. Ending the timekeeper adds one report to the laps, hence
  // 1800 + 1 in the last check.
  Message::Stock::Flush();
  Message::FlushIdleStock();
  Timekeeper::End("end");
  std::multiset<std::string> stocked;
  std::multiset<std::string> idle;
  std::size_t laps = 0;
  for (const Fakes::BarCall& call : form->BarCalls()) {
    if (call.level == "Warning") stocked.insert(call.text);
    if (call.level == "Normal") {
      // Laps and stocked texts share the Normal level. The texts built by the helper contain no "
      // = ", so that piece of text tells them apart.
      if (call.text.find(" = ") != std::string::npos) {
        ++laps;
      } else {
        idle.insert(call.text);  // Normal texts come from both stocks
      }
    }
  }
  // Each distinct text once per flush it was in: at least once, and exactly once per thread's
  // own texts, which only one thread stocks once.
  for (int i = 0; i < 50; ++i) EXPECT_GE(stocked.count("shared " + std::to_string(i)), 1u);
  for (int t = 0; t < Threads; ++t) {
    for (int i = 0; i < PerThread; ++i) EXPECT_EQ(idle.count(Text(t, i)), 2u) << Text(t, i);  // stock + idle stock
  }
  EXPECT_EQ(laps, static_cast<std::size_t>(Threads * PerThread + 1));
}

// The early threads finish before the window is set, so exactly 600 reports are held. Then six
// threads race to deliver them while each adds a warning of its own: 606 calls in all.
TEST(MessageThreads, ReportsHeldBeforeTheWindowAreDeliveredOnceWhileOthersReport) {
  std::vector<std::thread> early;
  for (int t = 0; t < Threads; ++t) {
    early.emplace_back([t] {
      for (int i = 0; i < 100; ++i) Message::Normal(Text(t, i));
    });
  }
  for (std::thread& worker : early) worker.join();
  ASSERT_EQ(Detail::HeldReportCount(), static_cast<std::size_t>(Threads * 100));
  auto form = std::make_shared<Fakes::FakeConcurrentMainForm>();
  Detail::SetHostWindow(form, std::make_shared<Tools::FormManager>());
  std::vector<std::thread> late;
  for (int t = 0; t < Threads; ++t) {
    late.emplace_back([t] {
      Detail::DeliverHeldReports();
      Message::Warning("late " + std::to_string(t));
    });
  }
  for (std::thread& worker : late) worker.join();
  std::multiset<std::string> texts;
  // A multiset keeps duplicates, so a held report delivered by two threads would show as a count
  // of two.
  for (const Fakes::BarCall& call : form->BarCalls()) texts.insert(call.text);
  EXPECT_EQ(texts.size(), static_cast<std::size_t>(Threads * 100 + Threads));
  for (int t = 0; t < Threads; ++t) {
    for (int i = 0; i < 100; ++i) EXPECT_EQ(texts.count(Text(t, i)), 1u);
  }
  EXPECT_EQ(Detail::HeldReportCount(), 0u);
}

}  // namespace
}  // namespace Halvex::Application
