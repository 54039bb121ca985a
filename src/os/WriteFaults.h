#pragma once
// For tests: a disk that fills up, where no small file system can be mounted. After
// LimitWrites(bytes) the file writers of the OS seam in this process (the atomic replace and
// copy, file streams, exclusive files, tree copies) write `bytes` more bytes in all and then
// fail with ENOSPC, as a full disk makes them; UnlimitWrites lifts the limit. No limit is set
// unless a test sets one. (On Windows they fail with ERROR_DISK_FULL; the tree copy, a
// kernel copy there, takes each file from the limit whole before it copies it.)

#include <cstdint>

namespace Halvex::OS {

void LimitWrites(int64_t bytes);
void UnlimitWrites();

}  // namespace Halvex::OS

