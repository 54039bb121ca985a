#include "os/posix/KernelCopy.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "os/WriteBudget.h"

namespace Halvex::OS::Posix {

off_t CopyInKernel(int from, int to, off_t size, const std::string& source, const std::string& destination) {
#if defined(__linux__)
  off_t left = size;
  while (left > 0) {
    const size_t allowed = Detail::WritableBytes(static_cast<size_t>(left));
    const ssize_t n = allowed == 0 ? (errno = ENOSPC, -1) : ::copy_file_range(from, nullptr, to, nullptr, allowed, 0);
    if (n >= 0) Detail::Unwritten(allowed - static_cast<size_t>(n));
    if (n < 0) {
      if (errno == EINTR) continue;
      if (left == size && (errno == ENOSYS || errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP)) return size;
      throw std::system_error(errno, std::generic_category(), "Cannot copy to '" + destination + "' from '" + source + "'");
    }
    if (n == 0) break;
    left -= n;
  }
  return left;
#else
  (void)from;
  (void)to;
  (void)source;
  (void)destination;
  return size;
#endif
}

}  // namespace Halvex::OS::Posix
