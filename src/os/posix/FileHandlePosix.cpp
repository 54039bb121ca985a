// POSIX side of halvex/os/FileHandle.h.

#include <unistd.h>

#include <utility>

#include "halvex/os/FileHandle.h"

namespace Halvex::OS {

void FileHandle::Close() noexcept {
  // Never retried: the descriptor is gone whatever close answers.
  if (value_ >= 0) ::close(static_cast<int>(std::exchange(value_, -1)));
}

}  // namespace Halvex::OS
