#pragma once
// The retry scheme of the deletions, with the clock and the wait replaceable so that tests
// need not wait.

#include <chrono>
#include <functional>

namespace Halvex::Application::Detail {

struct RetryClock {
  std::function<std::chrono::steady_clock::time_point()> now;
  std::function<void(std::chrono::milliseconds)> sleep;
};

// The real clock and sleep unless a test installed others (reset between tests).
const RetryClock& CurrentRetryClock();
void InstallRetryClock(RetryClock clock);

// Up to retryCount guarded tries of `attempt`, 500 ms apart, stopping once the deadline
// (timeoutSeconds from now; none when 0 or less) has passed; then, unless a try succeeded,
// one last try when `lastTryNeeded` says so, whose error reaches the caller.
void RetryDeleting(const std::function<void()>& attempt, const std::function<bool()>& lastTryNeeded,
                   int retryCount, int timeoutSeconds);

}  // namespace Halvex::Application::Detail
