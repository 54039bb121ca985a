/*
 * Counts open parallel sections across threads; the mode is enabled while the count is above zero.
 */
#include "halvex/application/feedback/ParallelProcessing.h"

#include <atomic>

#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {
namespace {

std::atomic<int32_t> count{0};

const bool registered = Testing::RegisterReset([] { count = 0; });

}  // namespace

void ParallelProcessing::Start() { ++count; }

void ParallelProcessing::End() {
  int32_t present = count.load();
  // A failed exchange reloads present. Stopping at zero keeps a surplus End from making the count
  // negative.
  while (present > 0 && !count.compare_exchange_weak(present, present - 1)) {
  }
}

bool ParallelProcessing::Enabled() { return count.load() > 0; }

}  // namespace Halvex::Application
