// Windows implementation of halvex/os/DiskSpace.h: GetDiskFreeSpaceExW, which counts what the
// caller may use (quotas included).

#include "os/windows/Win32.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "halvex/os/DiskSpace.h"
#include "halvex/os/Utf8Path.h"
#include "os/windows/WidePath.h"
#include "os/windows/Win32Error.h"

namespace Halvex::OS {

// The path need not exist yet: the query climbs to the nearest ancestor that answers, while errors
// still name the path as given.
uint64_t FreeDiskSpace(const std::string& path) {
  std::error_code ec;
  // A relative name such as "new" has an empty parent, which would end the climb at once.
  std::filesystem::path at = std::filesystem::absolute(PathFromUtf8(path), ec);
  if (ec) throw std::system_error(ec, "Cannot read the free space of '" + path + "'");
  for (;;) {
    ULARGE_INTEGER available{};
    if (::GetDiskFreeSpaceExW(Windows::WidePath(Utf8FromPath(at)).c_str(), &available, nullptr, nullptr))
      return available.QuadPart;
    const DWORD error = ::GetLastError();
    const std::filesystem::path parent = at.parent_path();
    // Only a missing name or a non-folder moves up; other errors throw. A root is its own parent,
    // so a missing drive ends the loop here.
    if ((error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND && error != ERROR_DIRECTORY) ||
        parent.empty() || parent == at)
      Windows::ThrowWin32(error, "Cannot read the free space of", path);
    // For C:\data\new\a.bin with only C:\data present, the third query answers.
    at = parent;
  }
}

}  // namespace Halvex::OS
