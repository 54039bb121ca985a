// Windows implementation of halvex/os/TimeOfDay.h. The precise system time converted with
// the current time-zone bias is the clock GetLocalTime reads, with its full 100-nanosecond
// resolution instead of GetLocalTime's milliseconds, so names made in quick succession
// still differ.

#include "os/windows/Win32.h"

#include "halvex/os/TimeOfDay.h"

namespace Halvex::OS {

int64_t LocalTimeOfDayTicks() {
  constexpr uint64_t TicksPerDay = 864'000'000'000ull;
  FILETIME now{};
  ::GetSystemTimePreciseAsFileTime(&now);
  FILETIME local{};
  if (!::FileTimeToLocalFileTime(&now, &local)) {
    // Not expected; the wall clock's fields are the same answer at millisecond resolution.
    SYSTEMTIME time{};
    ::GetLocalTime(&time);
    return ((static_cast<int64_t>(time.wHour) * 60 + time.wMinute) * 60 + time.wSecond) * 10'000'000 +
           static_cast<int64_t>(time.wMilliseconds) * 10'000;
  }
  ULARGE_INTEGER ticks{};
  ticks.LowPart = local.dwLowDateTime;
  ticks.HighPart = local.dwHighDateTime;
  // File times count from midnight, 1 January 1601, a whole number of days before any date.
  return static_cast<int64_t>(ticks.QuadPart % TicksPerDay);
}

LocalDateTime LocalNow() {
  SYSTEMTIME time{};
  ::GetLocalTime(&time);
  return {time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond > 59 ? 59 : time.wSecond};
}

}  // namespace Halvex::OS
