// POSIX implementation of halvex/os/TimeOfDay.h.

#include <time.h>

#include "halvex/os/TimeOfDay.h"

namespace Halvex::OS {

int64_t LocalTimeOfDayTicks() {
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  struct tm local {};
  time_t seconds = now.tv_sec;
  ::localtime_r(&seconds, &local);
  int64_t secondsOfDay = static_cast<int64_t>(local.tm_hour) * 3600 + local.tm_min * 60 + local.tm_sec;
  // A leap second (tm_sec 60) would step past the day's end.
  if (secondsOfDay > 86399) secondsOfDay = 86399;
  return secondsOfDay * 10'000'000 + now.tv_nsec / 100;
}

LocalDateTime LocalNow() {
  const time_t now = ::time(nullptr);
  struct tm local {};
  if (!::localtime_r(&now, &local)) ::gmtime_r(&now, &local);  // no zone information: UTC
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
          local.tm_sec > 59 ? 59 : local.tm_sec};
}

}  // namespace Halvex::OS
