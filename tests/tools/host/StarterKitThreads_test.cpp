// The starter kit's status bar stepped from many threads at once, as parallel work does.

#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "halvex/tools/host/BasicStatusBar.h"

namespace Halvex::Tools {
namespace {

// Checks in its hook that the values arrive one by one, in order.
class CountingStatusBar : public BasicStatusBar {
 public:
  int changes = 0;
  int outOfOrder = 0;

 protected:
  void OnProgressChanged(const ProgressState& s) override {
    if (s.Value != last_ + 1) ++outOfOrder;
    last_ = s.Value;
    ++changes;
  }

 private:
  int last_ = 0;
};

TEST(BasicStatusBarThreads, ParallelStepsAreCountedOnceEachAndInOrder) {
  constexpr int Threads = 8, Steps = 2000;
  CountingStatusBar bar;
  bar.StartProgress(true, "Parallel", 0, Threads * Steps, 1);
  std::vector<std::future<int>> workers;
  for (int t = 0; t < Threads; ++t) {
    workers.push_back(std::async(std::launch::async, [&] {
      int cancelled = 0;
      for (int i = 0; i < Steps; ++i) cancelled += bar.PerformStepProgressValueForParallel() ? 1 : 0;
      return cancelled;
    }));
  }
  for (auto& worker : workers) EXPECT_EQ(worker.get(), 0);
  EXPECT_EQ(bar.GetProgressValue(), Threads * Steps);
  bar.EndProgress(true);
  EXPECT_EQ(bar.changes, Threads * Steps);
  EXPECT_EQ(bar.outOfOrder, 0);
}

TEST(BasicStatusBarThreads, ACancelFromTheUserInterfaceReachesEveryWorker) {
  constexpr int Threads = 4;
  BasicStatusBar bar;
  bar.StartProgress(true, "Parallel", 0, 1'000'000, 1);
  std::promise<void> cancelled;
  std::shared_future<void> seen = cancelled.get_future().share();
  std::vector<std::future<bool>> workers;
  for (int t = 0; t < Threads; ++t) {
    workers.push_back(std::async(std::launch::async, [&bar, seen] {
      seen.wait();
      return bar.PerformStepProgressValueForParallel();
    }));
  }
  bar.RequestCancel();
  cancelled.set_value();
  for (auto& worker : workers) EXPECT_TRUE(worker.get());
}

}  // namespace
}  // namespace Halvex::Tools
