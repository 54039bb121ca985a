/*
 * Converts between Unix seconds and the packed DOS date and time by way of local wall-clock
 * fields, so the result depends on the machine's time zone and odd seconds are lost.
 */
#include "application/files/zip/EntryTimes.h"

#include <limits>

#include "halvex/os/LocalTime.h"

namespace Halvex::Application::Detail {

EntryStamp StampFromUnixTime(int64_t seconds) {
  EntryStamp stamp;
  if (seconds >= std::numeric_limits<int32_t>::min() && seconds <= std::numeric_limits<int32_t>::max()) {
    stamp.hasUnixTime = true;
    stamp.unixTime = static_cast<int32_t>(seconds);
  }
  const OS::LocalDateTime local = OS::LocalFromUnixTime(seconds);
  if (local.Year < 1980) return stamp;
  if (local.Year > 2107) {
    stamp.time = 0xBF7D;  // 23:59:58
    stamp.date = 0xFF9F;  // 2107-12-31
    return stamp;
  }
  // 2024-03-15 packs as 44 << 9 | 3 << 5 | 15 = 0x586F.
  stamp.date = static_cast<uint16_t>(((local.Year - 1980) << 9) | (local.Month << 5) | local.Day);
  // Seconds are stored halved: 31 becomes 15 and reads back as 30.
  stamp.time = static_cast<uint16_t>((local.Hour << 11) | (local.Minute << 5) | (local.Second / 2));
  return stamp;
}

std::optional<int64_t> UnixTimeFromDos(uint16_t time, uint16_t date) {
  OS::LocalDateTime local;
  local.Year = 1980 + (date >> 9);
  local.Month = (date >> 5) & 0x0F;
  local.Day = date & 0x1F;
  local.Hour = time >> 11;
  local.Minute = (time >> 5) & 0x3F;
  local.Second = (time & 0x1F) * 2;
  // The bit fields can hold more than a clock shows: a seconds field of 31 gives 62. A zeroed date
  // fails on its month.
  if (local.Month < 1 || local.Month > 12 || local.Day < 1 || local.Hour > 23 || local.Minute > 59 ||
      local.Second > 59)
    return std::nullopt;
  return OS::UnixTimeFromLocal(local);
}

}  // namespace Halvex::Application::Detail
