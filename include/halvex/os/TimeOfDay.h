#pragma once
// The local wall-clock date and time, for names that are ordered by the time they were made.

#include <cstdint>

namespace Halvex::OS {

// The number of 100-nanosecond intervals since the last local midnight (0 up to, but not
// including, 864,000,000,000).
int64_t LocalTimeOfDayTicks();

// The local calendar date and time to the second.
struct LocalDateTime {
  int Year = 0;
  int Month = 0;   // 1 to 12
  int Day = 0;     // 1 to 31
  int Hour = 0;    // 0 to 23
  int Minute = 0;  // 0 to 59
  int Second = 0;  // 0 to 59 (a leap second reads 59)
};
LocalDateTime LocalNow();

}  // namespace Halvex::OS
