#include "application/files/zip/ParallelWork.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace Halvex::Application::Detail {

size_t CompressionThreads() {
  // Beyond a handful of threads the disk, not deflate, sets the pace.
  const unsigned reported = std::thread::hardware_concurrency();
  return std::clamp<size_t>(reported == 0 ? 1 : reported, 1, 8);
}

void ForEachInParallel(size_t count, size_t threads, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::exception_ptr error;
  std::mutex errorLock;
  auto run = [&] {
    for (;;) {
      const size_t i = next.fetch_add(1);
      if (i >= count || failed.load()) return;
      try {
        work(i);
      } catch (...) {
        std::lock_guard lock(errorLock);
        if (!error) error = std::current_exception();
        failed.store(true);
      }
    }
  };
  const size_t helpers = std::min(threads, count) > 1 ? std::min(threads, count) - 1 : 0;
  std::vector<std::thread> pool;
  pool.reserve(helpers);
  // Threads the system refuses to start leave the work to those that did start.
  for (size_t i = 0; i < helpers; ++i) {
    try {
      pool.emplace_back(run);
    } catch (const std::system_error&) {
      break;
    }
  }
  run();
  for (auto& thread : pool) thread.join();
  if (error) std::rethrow_exception(error);
}

}  // namespace Halvex::Application::Detail
