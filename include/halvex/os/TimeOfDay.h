#pragma once
// The local wall-clock time of day, for names that are ordered by the time they were made.

#include <cstdint>

namespace Halvex::OS {

// The number of 100-nanosecond intervals since the last local midnight (0 up to, but not
// including, 864,000,000,000).
int64_t LocalTimeOfDayTicks();

}  // namespace Halvex::OS
