/*
 * Keeps the write limit in one atomic counter that writers draw from before writing and refund
 * afterwards, without a lock.
 */
#include <algorithm>
#include <atomic>

#include "os/WriteFaults.h"
#include "halvex/testing/ResetRegistry.h"
#include "os/WriteBudget.h"

namespace Halvex::OS {
namespace {

constexpr int64_t Unlimited = -1;
std::atomic<int64_t> budget{Unlimited};

const bool registered = Testing::RegisterReset([] { UnlimitWrites(); });

}  // namespace

// Negative limits become 0, since -1 would mean no limit.
void LimitWrites(int64_t bytes) { budget = std::max<int64_t>(bytes, 0); }
void UnlimitWrites() { budget = Unlimited; }

namespace Detail {

size_t WritableBytes(size_t count) {
  int64_t left = budget.load();
  for (;;) {
    if (left == Unlimited) return count;
    const int64_t granted = std::min<int64_t>(left, static_cast<int64_t>(count));
    // A failed exchange reloads left, so the grant is worked out again. With 10 left, a request
    // for 16 gets 10 and the next gets 0.
    if (budget.compare_exchange_weak(left, left - granted)) return static_cast<size_t>(granted);
  }
}

void Unwritten(size_t count) {
  int64_t left = budget.load();
  while (left != Unlimited && count > 0 && !budget.compare_exchange_weak(left, left + static_cast<int64_t>(count))) {
  }
}

}  // namespace Detail
}  // namespace Halvex::OS
