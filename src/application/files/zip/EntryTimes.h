#pragma once
// Entry times between file times and the archive's fields: the DOS date and time in local
// wall-clock time (as readers take them), the extended-timestamp field in UTC.

#include <cstdint>
#include <optional>

#include "application/files/zip/ZipWriter.h"

namespace Halvex::Application::Detail {

// The fields for a moment in seconds since 1970-01-01 UTC. Before 1980 (the DOS epoch) the
// DOS fields read 1980-01-01, after 2107 its last moment; the extended timestamp is written
// whenever the moment fits its 32 bits.
EntryStamp StampFromUnixTime(int64_t seconds);

// The moment the DOS fields stand for, read as local time; empty when they hold no valid date.
std::optional<int64_t> UnixTimeFromDos(uint16_t time, uint16_t date);

}  // namespace Halvex::Application::Detail
