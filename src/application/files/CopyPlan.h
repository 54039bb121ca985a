#pragma once
// The chunk size, step count and progress event pitch of a chunked file copy.

#include <cstddef>
#include <cstdint>

namespace Halvex::Application::Detail {

struct CopyPlan {
  size_t chunk;
  int steps;
  int eventPitch;
};

// 32768-byte chunks, 1048576 to a removable drive (fewer, larger writes suit slow media);
// steps = length / chunk + 1; the progress event pitch covers 10 MiB.
CopyPlan PlanCopy(int64_t sourceLength, bool removableDestination);

}  // namespace Halvex::Application::Detail
