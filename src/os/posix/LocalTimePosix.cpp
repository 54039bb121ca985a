// POSIX implementation of halvex/os/LocalTime.h: localtime_r and mktime, which follow TZ.

#include <time.h>

#include "halvex/os/LocalTime.h"

namespace Halvex::OS {

LocalDateTime LocalFromUnixTime(int64_t seconds) {
  const auto moment = static_cast<time_t>(seconds);
  struct tm local {};
  if (!::localtime_r(&moment, &local)) ::gmtime_r(&moment, &local);  // no zone information: UTC
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
          local.tm_sec > 59 ? 59 : local.tm_sec};
}

int64_t UnixTimeFromLocal(const LocalDateTime& local) {
  struct tm fields {};
  fields.tm_year = local.Year - 1900;
  fields.tm_mon = local.Month - 1;
  fields.tm_mday = local.Day;
  fields.tm_hour = local.Hour;
  fields.tm_min = local.Minute;
  fields.tm_sec = local.Second;
  fields.tm_isdst = -1;  // whatever the zone's rules say for that date
  return static_cast<int64_t>(::mktime(&fields));
}

}  // namespace Halvex::OS
