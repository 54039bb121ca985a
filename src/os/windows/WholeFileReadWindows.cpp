// Windows implementation of halvex/os/WholeFileRead.h: CreateFileW sharing everything (a
// reader never keeps others from writing, renaming or deleting the file), ReadFile to the end.
#include "os/windows/Win32.h"

#include <algorithm>

#include "os/WholeFileRead.h"
#include "os/windows/UniqueHandle.h"
#include "os/windows/WidePath.h"

namespace Halvex::OS {

std::optional<std::span<const uint8_t>> ReadWholeFile(const std::string& path, size_t limit, std::span<uint8_t> scratch,
                                                      std::vector<uint8_t>& overflow) {
  std::wstring wide;
  try {
    wide = Windows::WidePath(path);
  } catch (...) {
    return std::nullopt;  // not a path the system can take
  }
  // A folder does not open without FILE_FLAG_BACKUP_SEMANTICS.
  const Windows::UniqueHandle file(::CreateFileW(wide.c_str(), GENERIC_READ,
                                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                 OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file.IsValid()) return std::nullopt;
  const auto read = [&](uint8_t* buffer, size_t size) -> std::optional<size_t> {
    DWORD got = 0;
    const auto asked = static_cast<DWORD>(std::min<size_t>(size, 1u << 30));
    if (!::ReadFile(file.Get(), buffer, asked, &got, nullptr)) return std::nullopt;
    return static_cast<size_t>(got);
  };
  return Detail::ReadToEnd(read, limit, scratch, overflow);
}

}  // namespace Halvex::OS
