#pragma once
// Moments converted to and from the local calendar date and time of this machine's time zone,
// for formats that store local wall-clock time (the DOS date and time of ZIP entries).

#include <cstdint>

#include "halvex/os/TimeOfDay.h"

namespace Halvex::OS {

// The local date and time of a moment given in seconds since 1970-01-01 00:00 UTC.
LocalDateTime LocalFromUnixTime(int64_t seconds);

// The moment, in seconds since 1970-01-01 00:00 UTC, at which the local clock reads `local`.
// A reading that a clock change skips or repeats gives one of the moments near it.
int64_t UnixTimeFromLocal(const LocalDateTime& local);

}  // namespace Halvex::OS
