// POSIX implementation of the file operations of halvex/os/FileSystem.h.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>
#include <string>
#include <system_error>

#include "halvex/os/FileSystem.h"

namespace Halvex::OS {
namespace {

[[noreturn]] void ThrowErrno(const std::string& what, const std::string& path) {
  throw std::system_error(errno, std::generic_category(), what + " '" + path + "'");
}

// The text of a symbolic link. The size lstat reports can be 0 (some file systems) or
// stale, so the buffer grows until the text fits.
std::string ReadLink(const std::string& link, off_t reported) {
  std::string target(static_cast<size_t>(reported > 0 ? reported + 1 : 256), '\0');
  for (;;) {
    ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
    if (n < 0) ThrowErrno("Cannot read link", link);
    if (static_cast<size_t>(n) < target.size()) {
      target.resize(static_cast<size_t>(n));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

// Follows symbolic links so that the file behind a link is replaced, not the link.
std::string ResolveLinks(const std::string& path) {
  std::string current = path;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::string target = ReadLink(current, st.st_size);
    if (!target.empty() && target.front() == '/') {
      current = target;
    } else {
      auto slash = current.rfind('/');
      current = (slash == std::string::npos ? std::string() : current.substr(0, slash + 1)) + target;
    }
  }
  errno = ELOOP;
  ThrowErrno("Too many levels of links", path);
}

std::string DirectoryOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

void WriteAll(int fd, std::string_view contents, const std::string& path) {
  const char* p = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("Cannot write", path);
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
}

// A name beside the target that no other file has. The file is created with O_EXCL and mode
// 0666 so that the kernel applies the umask, as for an ordinary new file; reading the umask
// instead would mean changing it, which races with other threads.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target) {
    std::random_device random;
    const char* letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string suffix = ".tmp-";
      for (int i = 0; i < 8; ++i) suffix += letters[random() % 36];
      path_ = target + suffix;
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && errno == ENAMETOOLONG) {
        // The target's own name is close to the limit: use a short hidden name in its folder.
        path_ = DirectoryOf(target) + "/.hx" + suffix;
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      }
      if (fd_ >= 0) return;
      if (errno != EEXIST) break;
    }
    committed_ = true;  // nothing of ours to remove
    ThrowErrno("Cannot create a temporary file beside", target);
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  void Close() {
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) ThrowErrno("Cannot close", path_);
  }
  void Commit() { committed_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  bool committed_ = false;
};

}  // namespace

void ReplaceFileContents(const std::string& path, std::string_view contents) {
  const std::string target = ResolveLinks(path);

  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;

  TemporaryFile temporary(target);
  WriteAll(temporary.fd(), contents, temporary.path());
  if (exists) {
    // Keep the owner where the process may (root, or a group it belongs to); a plain user
    // cannot give files away, and the replacement then belongs to that user.
    if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) {
      if (::fchown(temporary.fd(), existing.st_uid, existing.st_gid) != 0 &&
          ::fchown(temporary.fd(), static_cast<uid_t>(-1), existing.st_gid) != 0) {
        // Not permitted: the replacement keeps this process's owner and group.
      }
    }
    if (::fchmod(temporary.fd(), existing.st_mode & 07777) != 0)
      ThrowErrno("Cannot set permissions of", temporary.path());
  }
  if (::fsync(temporary.fd()) != 0) ThrowErrno("Cannot flush", temporary.path());
  temporary.Close();
  if (::rename(temporary.path().c_str(), target.c_str()) != 0) ThrowErrno("Cannot replace", target);
  temporary.Commit();

  // Make the rename itself durable; a failure here no longer endangers either version.
  int dir = ::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

std::string ReadFileContents(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowErrno("Cannot open", path);
  struct stat st {};
  std::string data;
  // Sized from the file's length so a plain file is read straight into the result; files
  // that report no length (pipes, /proc) grow as they are read.
  size_t capacity = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<size_t>(st.st_size) + 1 : 65536;
  size_t used = 0;
  for (;;) {
    if (used == data.size()) data.resize(std::max(capacity, data.size() * 2));
    ssize_t n = ::read(fd, data.data() + used, data.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      int saved = errno;
      ::close(fd);
      errno = saved;
      ThrowErrno("Cannot read", path);
    }
    if (n == 0) break;
    used += static_cast<size_t>(n);
  }
  ::close(fd);
  data.resize(used);
  return data;
}

uint32_t GetAttributes(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) ThrowErrno("Cannot read attributes of", path);
  uint32_t attributes = 0;
  if (S_ISDIR(st.st_mode)) attributes |= Directory;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) attributes |= ReadOnly;
  auto slash = path.find_last_of('/');
  std::string_view name = slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
  if (name.size() > 1 && name.front() == '.' && name != "..") attributes |= Hidden;
  if (attributes == 0) attributes = Normal;
  return attributes;
}

void SetAttributes(const std::string& path, uint32_t attributes) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) ThrowErrno("Cannot read attributes of", path);
  mode_t mode = st.st_mode & 07777;
  if (attributes & ReadOnly)
    mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
  else
    mode |= S_IWUSR;
  if (::chmod(path.c_str(), mode) != 0) ThrowErrno("Cannot set attributes of", path);
}

}  // namespace Halvex::OS
