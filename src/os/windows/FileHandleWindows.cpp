// Windows side of halvex/os/FileHandle.h.

#include "os/windows/Win32.h"

#include <utility>

#include "halvex/os/FileHandle.h"

namespace Halvex::OS {

void FileHandle::Close() noexcept {
  if (value_ >= 0) ::CloseHandle(reinterpret_cast<HANDLE>(std::exchange(value_, -1)));
}

}  // namespace Halvex::OS
