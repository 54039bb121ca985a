// POSIX implementation of halvex/os/TreeCopy.h: copy_file_range (kernel copy, or shared
// blocks where the file system can) with a read/write fallback, and syncfs for the one flush.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "halvex/os/TreeCopy.h"
#include "os/WriteBudget.h"

namespace Halvex::OS {
namespace {

[[noreturn]] void ThrowErrno(int error, const std::string& what, const std::string& path) {
  throw std::system_error(error, std::generic_category(), what + " '" + path + "'");
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// Copies up to `size` bytes in the kernel, nothing where it cannot copy between these files.
// Stopping short is not taken as the end of the file: the rest is left for CopyByHand, which
// reads until the real end.
void CopyInKernel(int from, int to, off_t size, const std::string& source, const std::string& destination) {
#if defined(__linux__)
  off_t left = size;
  while (left > 0) {
    const size_t allowed = Detail::WritableBytes(static_cast<size_t>(left));
    const ssize_t n = allowed == 0 ? (errno = ENOSPC, -1) : ::copy_file_range(from, nullptr, to, nullptr, allowed, 0);
    if (n >= 0) Detail::Unwritten(allowed - static_cast<size_t>(n));
    if (n < 0) {
      if (errno == EINTR) continue;
      if (left == size && (errno == ENOSYS || errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP)) return;
      ThrowErrno(errno, "Cannot copy to '" + destination + "' from", source);
    }
    if (n == 0) break;
    left -= n;
  }
#else
  (void)from;
  (void)to;
  (void)size;
  (void)source;
  (void)destination;
#endif
}

void CopyByHand(int from, int to, const std::string& source, const std::string& destination) {
  // One buffer per copying thread, not one per file: mostly this only finds the end.
  thread_local std::vector<char> buffer(1 << 20);
  for (;;) {
    const ssize_t n = ::read(from, buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno, "Cannot read", source);
    }
    if (n == 0) return;
    const char* p = buffer.data();
    size_t left = static_cast<size_t>(n);
    while (left > 0) {
      const size_t allowed = Detail::WritableBytes(left);
      const ssize_t written = allowed == 0 ? (errno = ENOSPC, -1) : ::write(to, p, allowed);
      if (written < 0) {
        if (errno == EINTR) continue;
        ThrowErrno(errno, "Cannot write", destination);
      }
      p += written;
      left -= static_cast<size_t>(written);
    }
  }
}

}  // namespace

void CopyToNewFile(const std::string& source, const std::string& destination) {
  Descriptor from(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (from.Get() < 0) ThrowErrno(errno, "Cannot open", source);
  struct stat st {};
  if (::fstat(from.Get(), &st) != 0) ThrowErrno(errno, "Cannot read the status of", source);
  if (!S_ISREG(st.st_mode)) ThrowErrno(EINVAL, "Not a plain file:", source);

  const mode_t mode = (st.st_mode & 07777) | S_IWUSR;
  Descriptor to(::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (to.Get() < 0) ThrowErrno(errno, "Cannot create", destination);
  try {
    // Whatever the kernel did not copy (all of it where it cannot, a file that grew) is
    // copied by hand from where it stopped.
    CopyInKernel(from.Get(), to.Get(), st.st_size, source, destination);
    CopyByHand(from.Get(), to.Get(), source, destination);
    if (::fchmod(to.Get(), mode) != 0) ThrowErrno(errno, "Cannot set the permissions of", destination);
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (::futimens(to.Get(), times) != 0) ThrowErrno(errno, "Cannot set the times of", destination);
    if (::close(to.Release()) != 0) ThrowErrno(errno, "Cannot write", destination);
  } catch (...) {
    ::unlink(destination.c_str());
    throw;
  }
}

void FlushToDisk(const std::string& folder) {
  Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0) ThrowErrno(errno, "Cannot open", folder);
#if defined(__linux__)
  if (::syncfs(fd.Get()) != 0) ThrowErrno(errno, "Cannot flush", folder);
#else
  ::sync();
#endif
}

}  // namespace Halvex::OS
