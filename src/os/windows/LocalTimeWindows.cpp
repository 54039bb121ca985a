// Windows implementation of halvex/os/LocalTime.h: the time zone's rules for the year in
// question (SystemTimeToTzSpecificLocalTime and its inverse), as Explorer shows file times.

#include "os/windows/Win32.h"

#include "halvex/os/LocalTime.h"

namespace Halvex::OS {
namespace {

// File times count 100-nanosecond ticks from 1601-01-01, 11,644,473,600 s before 1970.
constexpr int64_t EpochDifference = 11'644'473'600;
constexpr int64_t TicksPerSecond = 10'000'000;

SYSTEMTIME SystemTimeOf(int64_t seconds) {
  ULARGE_INTEGER ticks{};
  ticks.QuadPart = static_cast<uint64_t>((seconds + EpochDifference) * TicksPerSecond);
  FILETIME file{ticks.LowPart, ticks.HighPart};
  SYSTEMTIME time{};
  ::FileTimeToSystemTime(&file, &time);
  return time;
}

int64_t SecondsOf(const SYSTEMTIME& time) {
  FILETIME file{};
  if (!::SystemTimeToFileTime(&time, &file)) return 0;
  ULARGE_INTEGER ticks{};
  ticks.LowPart = file.dwLowDateTime;
  ticks.HighPart = file.dwHighDateTime;
  return static_cast<int64_t>(ticks.QuadPart) / TicksPerSecond - EpochDifference;
}

}  // namespace

LocalDateTime LocalFromUnixTime(int64_t seconds) {
  const SYSTEMTIME utc = SystemTimeOf(seconds);
  SYSTEMTIME local = utc;
  if (!::SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) local = utc;  // no zone: UTC
  return {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond > 59 ? 59 : local.wSecond};
}

int64_t UnixTimeFromLocal(const LocalDateTime& local) {
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(local.Year);
  time.wMonth = static_cast<WORD>(local.Month);
  time.wDay = static_cast<WORD>(local.Day);
  time.wHour = static_cast<WORD>(local.Hour);
  time.wMinute = static_cast<WORD>(local.Minute);
  time.wSecond = static_cast<WORD>(local.Second);
  SYSTEMTIME utc = time;
  if (!::TzSpecificLocalTimeToSystemTime(nullptr, &time, &utc)) utc = time;
  return SecondsOf(utc);
}

}  // namespace Halvex::OS
