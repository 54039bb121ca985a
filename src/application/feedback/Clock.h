#pragma once
// The wall clock the timekeeper reads, in 100-nanosecond units since the epoch; tests put in
// a clock of their own.

#include <cstdint>
#include <functional>

namespace Halvex::Application::Detail {

int64_t WallClockTicks();

// Null puts back the system clock.
void SetWallClockForTesting(std::function<int64_t()> clock);

}  // namespace Halvex::Application::Detail
