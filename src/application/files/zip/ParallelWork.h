#pragma once
// Runs independent pieces of work on a few threads. Used where the compression of separate
// pieces (files of an archive, chunks of a zlib stream) can proceed side by side.

#include <cstddef>
#include <functional>

namespace Halvex::Application::Detail {

// The number of threads worth using for compression on this machine (at least 1).
size_t CompressionThreads();

// Calls work(i) for every i in [0, count), on up to `threads` threads (the caller's among
// them). The first exception thrown by any call is rethrown once all threads have stopped;
// pieces not yet started are then skipped.
void ForEachInParallel(size_t count, size_t threads, const std::function<void(size_t)>& work);

}  // namespace Halvex::Application::Detail
