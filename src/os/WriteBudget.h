#pragma once
// What the writers of the OS seam ask before each write, for the limit of
// os/WriteFaults.h.

#include <cstddef>

namespace Halvex::OS::Detail {

// How many of `count` bytes may be written now: all of them without a limit, else no more
// than what is left of it. 0 means the disk counts as full: the writer fails with ENOSPC.
size_t WritableBytes(size_t count);
// Gives back what a writer was allowed and did not write (a kernel copy that met the end of
// its source).
void Unwritten(size_t count);

}  // namespace Halvex::OS::Detail
