#pragma once
// The kernel's file-to-file copy, for the writers that copy whole files (FileReplacement's
// copies and the tree copy).

#include <sys/types.h>

#include <string>

namespace Halvex::OS::Posix {

// Copies up to `size` bytes from `from` to `to` at their current offsets with copy_file_range
// (Linux), each step charged against the write limit. Returns the bytes not copied: 0 when all
// were, `size` when the kernel cannot copy between these files (nothing written), fewer when
// the source ended early. Throws std::system_error naming both files on any other failure.
off_t CopyInKernel(int from, int to, off_t size, const std::string& source, const std::string& destination);

}  // namespace Halvex::OS::Posix
