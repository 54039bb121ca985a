// POSIX implementation of halvex/os/FileStream.h. CopyTo uses copy_file_range, which copies
// in the kernel (or shares the blocks, where the file system can), and falls back to read and
// write where the kernel or the file systems do not support it.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "halvex/os/FileStream.h"
#include "os/WriteBudget.h"

namespace Halvex::OS {
namespace {

// Opens files for reading or writing and moves bytes between the caller's spans and the descriptor
// in handle_. Reads, writes and copies share the kernel's file position, so each carries on where
// the last one stopped and SetPosition affects them all. Calls on a closed stream throw EBADF, and
// other failures throw std::system_error with the errno and path. Output is first cut to what
// Detail::WritableBytes allows.
[[noreturn]] void ThrowErrno(int error, const std::string& what, const std::string& path) {
  throw std::system_error(error, std::generic_category(), what + " '" + path + "'");
}

int Fd(intptr_t handle) { return static_cast<int>(handle); }

}  // namespace

FileStream FileStream::OpenForReading(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowErrno(errno, "Cannot open", path);
  FileStream stream(fd, path);
  struct stat st {};
  // Opening a folder with O_RDONLY succeeds on POSIX, so it is refused here rather than at the
  // first read.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) ThrowErrno(EISDIR, "Cannot open", path);
  return stream;
}

FileStream FileStream::CreateForWriting(const std::string& path) {
  // O_TRUNC empties an existing file at once. A new one gets 0666 less the umask.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) ThrowErrno(errno, "Cannot create", path);
  return FileStream(fd, path);
}

int64_t FileStream::Length() const {
  if (!IsOpen()) ThrowErrno(EBADF, "Cannot measure closed file", path_);
  struct stat st {};
  if (::fstat(Fd(handle_.Get()), &st) != 0) ThrowErrno(errno, "Cannot measure", path_);
  return static_cast<int64_t>(st.st_size);
}

int64_t FileStream::Position() const {
  if (!IsOpen()) ThrowErrno(EBADF, "Cannot seek in closed file", path_);
  const off_t position = ::lseek(Fd(handle_.Get()), 0, SEEK_CUR);
  if (position < 0) ThrowErrno(errno, "Cannot seek in", path_);
  return static_cast<int64_t>(position);
}

void FileStream::SetPosition(int64_t position) {
  if (!IsOpen()) ThrowErrno(EBADF, "Cannot seek in closed file", path_);
  if (::lseek(Fd(handle_.Get()), static_cast<off_t>(position), SEEK_SET) < 0) ThrowErrno(errno, "Cannot seek in", path_);
}

// Loops over short reads until the span is full, so a smaller result means the end of the file was
// reached.
size_t FileStream::Read(std::span<char> buffer) {
  if (!IsOpen()) ThrowErrno(EBADF, "Cannot read closed file", path_);
  size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t n = ::read(Fd(handle_.Get()), buffer.data() + done, buffer.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno, "Cannot read", path_);
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return done;
}

void FileStream::Write(std::span<const char> bytes) {
  if (!IsOpen()) ThrowErrno(EBADF, "Cannot write closed file", path_);
  size_t done = 0;
  while (done < bytes.size()) {
    const size_t allowed = Detail::WritableBytes(bytes.size() - done);
    // A zero allowance takes the same error path as a full disk. With 10 bytes left and 4 allowed,
    // 4 are written and the loop asks again for 6.
    const ssize_t n = allowed == 0 ? (errno = ENOSPC, -1) : ::write(Fd(handle_.Get()), bytes.data() + done, allowed);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno, "Cannot write", path_);
    }
    done += static_cast<size_t>(n);
  }
}

// The span sets the most to copy and serves as scratch space; bytes the kernel copied never appear
// in it. Zero means the source has ended or the span is empty.
size_t FileStream::CopyTo(FileStream& destination, std::span<char> buffer) {
  if (!IsOpen()) ThrowErrno(EBADF, "Cannot read closed file", path_);
  if (!destination.IsOpen()) ThrowErrno(EBADF, "Cannot write closed file", destination.path_);
  size_t done = 0;
#if defined(__linux__)
  while (done < buffer.size()) {
    const size_t allowed = Detail::WritableBytes(buffer.size() - done);
    // Null offsets make the kernel advance both files' own positions, which lets the fallback
    // below continue without seeking.
    const ssize_t n =
        allowed == 0 ? (errno = ENOSPC, -1)
                     : ::copy_file_range(Fd(handle_.Get()), nullptr, Fd(destination.handle_.Get()), nullptr, allowed, 0);
    if (n >= 0) Detail::Unwritten(allowed - static_cast<size_t>(n));
    if (n < 0) {
      if (errno == EINTR) continue;
      // Not supported here (old kernel, special or differing file systems): copy by hand.
      if (done == 0 && (errno == ENOSYS || errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP)) break;
      ThrowErrno(errno, "Cannot copy to '" + destination.path_ + "' from", path_);
    }
    // Nothing more copied need not mean the end of the file (some file systems): read on.
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  if (done == buffer.size()) return done;
#endif
  // If the kernel copied 60 of 100 bytes, this reads at most 40 more into the span's tail and
  // writes only what arrived.
  const size_t read = Read(buffer.subspan(done));
  destination.Write(buffer.subspan(done, read));
  return done + read;
}

}  // namespace Halvex::OS
