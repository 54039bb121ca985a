#include "FolderTime.h"

#include "os/windows/Win32.h"

#include <chrono>
#include <stdexcept>

#include "os/windows/Utf16.h"

namespace Halvex::Testing {

// A folder opens only with backup semantics; its time is set through the handle.
void SetFolderWriteTime(const std::string& folder, std::filesystem::file_time_type time) {
  const auto system = std::chrono::file_clock::to_sys(time);
  // FILETIME counts 100 ns from 1601; the system clock counts from 1970.
  const auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(
                         system.time_since_epoch())
                         .count() +
                     116444736000000000LL;
  FILETIME written{static_cast<DWORD>(ticks), static_cast<DWORD>(static_cast<uint64_t>(ticks) >> 32)};
  const HANDLE handle = ::CreateFileW(OS::Windows::ToUtf16(folder).c_str(), FILE_WRITE_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open folder " + folder);
  const bool set = ::SetFileTime(handle, nullptr, nullptr, &written) != FALSE;
  ::CloseHandle(handle);
  if (!set) throw std::runtime_error("cannot set the time of folder " + folder);
}

}  // namespace Halvex::Testing
