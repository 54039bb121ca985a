// POSIX implementation of halvex/os/DiskSpace.h: statvfs, counting the blocks open to
// processes without privileges.

#include <sys/statvfs.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "halvex/os/DiskSpace.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::OS {

// A path that does not exist yet is answered by its nearest existing ancestor: "/data/new/file"
// may fall back to "/data/new", then "/data". Other errors throw at once.
uint64_t FreeDiskSpace(const std::string& path) {
  std::error_code ec;
  // Made absolute so that the climb can reach the root, whose parent is itself and ends the loop.
  std::filesystem::path at = std::filesystem::absolute(PathFromUtf8(path), ec);
  if (ec) throw std::system_error(ec, "Cannot read the free space of '" + path + "'");
  for (;;) {
    struct statvfs facts {};
    if (::statvfs(at.c_str(), &facts) == 0) return uint64_t{facts.f_bavail} * uint64_t{facts.f_frsize};
    // Saved before the path calls below, which may change errno.
    const int error = errno;
    const std::filesystem::path parent = at.parent_path();
    if ((error != ENOENT && error != ENOTDIR) || parent.empty() || parent == at)
      throw std::system_error(error, std::generic_category(), "Cannot read the free space of '" + path + "'");
    at = parent;
  }
}

}  // namespace Halvex::OS
