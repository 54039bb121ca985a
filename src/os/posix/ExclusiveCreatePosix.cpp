// POSIX implementation of halvex/os/ExclusiveCreate.h: O_CREAT|O_EXCL|O_NOFOLLOW and mkdir,
// which fail atomically on an existing name, so no test-then-create window exists.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "halvex/os/ExclusiveCreate.h"
#include "os/WriteBudget.h"
#include "os/posix/UniqueDescriptor.h"

namespace Halvex::OS {
namespace {

[[noreturn]] void ThrowErrno(int error, const std::string& what, const std::string& path) {
  throw std::system_error(error, std::generic_category(), what + " '" + path + "'");
}

int Fd(intptr_t handle) { return static_cast<int>(handle); }

// Sets the exact mode on the object just created, whatever the umask left.
void FixMode(int fd, mode_t mode, const std::string& path) {
  if (::fchmod(fd, mode) != 0) ThrowErrno(errno, "Cannot set the permissions of", path);
}

}  // namespace

size_t ExclusiveFile::Read(void* buffer, size_t count) {
  if (!IsOpen()) ThrowErrno(EBADF, "Cannot read closed file", path_);
  for (;;) {
    ssize_t n = ::read(Fd(handle_.Get()), buffer, count);
    if (n >= 0) return static_cast<size_t>(n);
    if (errno != EINTR) ThrowErrno(errno, "Cannot read", path_);
  }
}

void ExclusiveFile::Write(const void* data, size_t count) {
  if (!IsOpen()) ThrowErrno(EBADF, "Cannot write closed file", path_);
  const char* p = static_cast<const char*>(data);
  while (count > 0) {
    const size_t allowed = Detail::WritableBytes(count);
    ssize_t n = allowed == 0 ? (errno = ENOSPC, -1) : ::write(Fd(handle_.Get()), p, allowed);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno, "Cannot write", path_);
    }
    p += n;
    count -= static_cast<size_t>(n);
  }
}

int64_t ExclusiveFile::Seek(int64_t offset, SeekOrigin origin) {
  if (!IsOpen()) ThrowErrno(EBADF, "Cannot seek in closed file", path_);
  int whence = origin == SeekOrigin::Begin ? SEEK_SET : origin == SeekOrigin::Current ? SEEK_CUR : SEEK_END;
  off_t result = ::lseek(Fd(handle_.Get()), static_cast<off_t>(offset), whence);
  if (result < 0) ThrowErrno(errno, "Cannot seek in", path_);
  return static_cast<int64_t>(result);
}

int64_t ExclusiveFile::Length() const {
  if (!IsOpen()) ThrowErrno(EBADF, "Cannot measure closed file", path_);
  struct stat st {};
  if (::fstat(Fd(handle_.Get()), &st) != 0) ThrowErrno(errno, "Cannot measure", path_);
  return static_cast<int64_t>(st.st_size);
}

void ExclusiveFile::Flush() {
  if (!IsOpen()) ThrowErrno(EBADF, "Cannot flush closed file", path_);
  if (::fsync(Fd(handle_.Get())) != 0) ThrowErrno(errno, "Cannot flush", path_);
}

ExclusiveFile CreateFileExclusive(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) ThrowErrno(errno, "Cannot create", path);
  ExclusiveFile file(fd, path);
  FixMode(fd, S_IRUSR | S_IWUSR, path);
  while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
  // A sweep may have taken the name away between the creation and the lock when it has the
  // form of a leftover temporary; the caller then needs another name.
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_nlink == 0) ThrowErrno(EEXIST, "Cannot create", path);
  return file;
}

bool CreateDirectoryExclusive(const std::string& path) {
  // mkdir never follows a link at the final name: an existing link gives EEXIST.
  if (::mkdir(path.c_str(), S_IRWXU) != 0) {
    if (errno == EEXIST) return false;
    ThrowErrno(errno, "Cannot create folder", path);
  }
  const Posix::UniqueDescriptor fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.IsValid()) ThrowErrno(errno, "Cannot open new folder", path);
  if (::fchmod(fd.Get(), S_IRWXU) != 0) ThrowErrno(errno, "Cannot set the permissions of", path);
  return true;
}

void CreateDirectories(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  if (trimmed.empty()) return;
  struct stat st {};
  if (::stat(trimmed.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return;
    ThrowErrno(ENOTDIR, "Not a folder", trimmed);
  }
  auto slash = trimmed.rfind('/');
  if (slash != std::string::npos && slash > 0) CreateDirectories(trimmed.substr(0, slash));
  if (::mkdir(trimmed.c_str(), S_IRWXU) != 0) {
    // Someone else may have created it in between; a folder is all that is asked for.
    int error = errno;
    if (error == EEXIST && ::stat(trimmed.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return;
    ThrowErrno(error, "Cannot create folder", trimmed);
  }
}

bool EntryExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace Halvex::OS
