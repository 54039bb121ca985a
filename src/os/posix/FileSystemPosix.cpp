// POSIX implementation of the file operations of halvex/os/FileSystem.h.

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "halvex/os/FileReplacement.h"
#include "halvex/os/FileSystem.h"
#include "os/TemporaryNames.h"
#include "os/WriteBudget.h"
#include "os/posix/KernelCopy.h"
#include "os/posix/UniqueDescriptor.h"

namespace Halvex::OS {
namespace {

using Posix::UniqueDescriptor;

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
    const size_t allowed = Detail::WritableBytes(left);
    ssize_t n = allowed == 0 ? (errno = ENOSPC, -1) : ::write(fd, p, allowed);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("Cannot write", path);
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
}

// The writer's lock on its temporary file: held from just after creation until after the
// rename, so a sweeper that can take it knows the writer is gone.
bool LockWithoutWaiting(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

void LockForWriting(int fd) {
  while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
}

// Removes one leftover when no writer holds it: a plain file (never through a link) whose
// lock can be taken at once, and that is still the same file under that name.
void RemoveIfStale(const std::string& path) {
  const UniqueDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd.IsValid()) return;
  struct stat opened {};
  struct stat named {};
  if (::fstat(fd.Get(), &opened) == 0 && S_ISREG(opened.st_mode) && LockWithoutWaiting(fd.Get()) &&
      ::lstat(path.c_str(), &named) == 0 && named.st_ino == opened.st_ino && named.st_dev == opened.st_dev)
    ::unlink(path.c_str());
}

std::string NameOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Visits the entries of a folder; `visit` gets the entry's name and whether it is a folder
// (links are not folders here, so a sweep never leaves the tree it was given).
template <class Visit>
void ForEachEntry(const std::string& folder, Visit visit) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    bool isFolder = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN) {
      struct stat st {};
      const std::string full = folder + "/" + entry->d_name;
      isFolder = ::lstat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    visit(std::string(name), isFolder);
  }
  ::closedir(dir);
}

// The leftovers of one target: its own temporaries and the short-form ones of its folder.
void RemoveStaleTemporariesOf(const std::string& target) {
  const std::string folder = DirectoryOf(target);
  const std::string own = NameOf(target) + ".tmp-";
  ForEachEntry(folder, [&](const std::string& name, bool isFolder) {
    if (isFolder || !IsTemporaryName(name)) return;
    if (name.compare(0, own.size(), own) == 0 && name.size() == own.size() + 8)
      RemoveIfStale(folder + "/" + name);
    else if (name.compare(0, 8, ".hx.tmp-") == 0 && name.size() == 16)
      RemoveIfStale(folder + "/" + name);
  });
}

void SweepFolder(const std::string& folder, bool recursive, int depth) {
  std::vector<std::string> subfolders;
  ForEachEntry(folder, [&](const std::string& name, bool isFolder) {
    if (isFolder) {
      if (recursive) subfolders.push_back(folder + "/" + name);
    } else if (IsTemporaryName(name)) {
      RemoveIfStale(folder + "/" + name);
    }
  });
  // Deep enough for any real data folder; a pathological tree ends the walk, not the process.
  if (depth >= 64) return;
  for (const std::string& subfolder : subfolders) SweepFolder(subfolder, recursive, depth + 1);
}

// Creates the temporary beside `target`: a name no other file has, made with O_EXCL and mode
// 0666 so that the kernel applies the umask, as for an ordinary new file (reading the umask
// instead would mean changing it, which races with other threads). Locked before it is
// returned.
UniqueDescriptor CreateTemporaryBeside(const std::string& target, std::string& path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string suffix = Detail::RandomNameSuffix(".tmp-");
    constexpr int flags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    path = target + suffix;
    UniqueDescriptor fd(::open(path.c_str(), flags, 0666));
    if (!fd.IsValid() && errno == ENAMETOOLONG) {
      // The target's own name is close to the limit: use a short hidden name in its folder.
      path = DirectoryOf(target) + "/.hx" + suffix;
      fd = UniqueDescriptor(::open(path.c_str(), flags, 0666));
    }
    if (fd.IsValid()) {
      LockForWriting(fd.Get());
      // A sweeper may have taken the lock between the open and ours and removed the name:
      // then this file is nobody's, and another name is needed.
      struct stat st {};
      if (::fstat(fd.Get(), &st) == 0 && st.st_nlink > 0) return fd;
      continue;
    }
    if (errno != EEXIST) break;
  }
  ThrowErrno("Cannot create a temporary file beside", target);
}

void CopyByHand(int from, int to, const std::string& source, const std::string& destination) {
  // One buffer per copying thread, not one per file: mostly this only finds the end.
  thread_local std::vector<char> buffer(1 << 20);
  for (;;) {
    const ssize_t n = ::read(from, buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("Cannot read", source);
    }
    if (n == 0) return;
    WriteAll(to, std::string_view(buffer.data(), static_cast<size_t>(n)), destination);
  }
}

// Moves `from` to `to`, failing atomically (EEXIST) when the name is taken. renameat2 does it in
// one step, also where files cannot have a second name (FAT, exFAT); link then unlink where
// the kernel or the file system lacks it.
void MoveWithoutReplacing(const std::string& from, const std::string& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) ThrowErrno("Cannot create", to);
#endif
  if (::link(from.c_str(), to.c_str()) != 0) ThrowErrno("Cannot create", to);
  ::unlink(from.c_str());
}

}  // namespace

namespace {

// The batch this thread has open (FolderFlushBatch), if any.
struct OpenBatch {
  bool open = false;
  std::vector<std::string> swept;    // folders whose leftovers this batch has swept
  std::vector<std::string> renamed;  // folders whose entries wait for the flush
};
thread_local OpenBatch openBatch;

bool Holds(const std::vector<std::string>& folders, const std::string& folder) {
  return std::find(folders.begin(), folders.end(), folder) != folders.end();
}

// The leftovers a new writer of `target` sweeps first: its own, or within a batch the
// folder's, once.
void SweepBeforeWriting(const std::string& target) {
  if (!openBatch.open) {
    RemoveStaleTemporariesOf(target);
    return;
  }
  const std::string folder = DirectoryOf(target);
  if (Holds(openBatch.swept, folder)) return;
  SweepFolder(folder, false, 0);
  openBatch.swept.push_back(folder);
}

void FlushFolder(const std::string& folder) {
  UniqueDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.IsValid()) ::fsync(dir.Get());
}

}  // namespace

FolderFlushBatch::FolderFlushBatch() : outermost_(!openBatch.open) { openBatch.open = true; }

FolderFlushBatch::~FolderFlushBatch() {
  if (!outermost_) return;
  const std::vector<std::string> renamed = std::move(openBatch.renamed);
  openBatch = OpenBatch{};
  for (const std::string& folder : renamed) FlushFolder(folder);
}

struct FileReplacement::State {
  std::string target;
  std::string path;
  UniqueDescriptor fd;
  bool overwrite = true;
  bool exists = false;  // a file to take the permissions and owner from
  struct stat existing {};
  bool fromSource = false;
  struct stat source {};
  bool ownerWritable = false;
  bool keepTimes = false;
  bool flush = true;
  bool synced = false;
  bool committed = false;

  void Check() const {
    if (committed || !fd.IsValid()) {
      errno = EBADF;
      ThrowErrno("Cannot write closed file", path);
    }
  }
};

FileReplacement::FileReplacement(const std::string& target, ReplacementOptions options)
    : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.target = options.links == LinkAtTarget::Follow ? ResolveLinks(target) : target;
  s.overwrite = options.overwrite;
  s.ownerWritable = options.ownerWritable;
  s.keepTimes = options.keepTimes;
  s.flush = options.flush;
  if (!options.permissionsFrom.empty()) {
    if (::stat(options.permissionsFrom.c_str(), &s.source) != 0) ThrowErrno("Cannot open", options.permissionsFrom);
    s.fromSource = true;
  }
  if (s.flush) SweepBeforeWriting(s.target);

  struct stat st {};
  const int found = options.links == LinkAtTarget::Follow ? ::stat(s.target.c_str(), &st) : ::lstat(s.target.c_str(), &st);
  if (found == 0) {
    if (S_ISDIR(st.st_mode)) {
      errno = EISDIR;
      ThrowErrno("Cannot replace", s.target);
    }
    if (!s.overwrite) {
      errno = EEXIST;
      ThrowErrno("Cannot create", s.target);
    }
    // A link being replaced (LinkAtTarget::Replace) has no permissions to hand on.
    s.exists = S_ISREG(st.st_mode);
    s.existing = st;
  }
  s.fd = CreateTemporaryBeside(s.target, s.path);
}

FileReplacement::~FileReplacement() {
  if (!state_ || state_->committed) return;
  // Unlinked before the descriptor (and with it the lock) goes, so no sweeper races it.
  ::unlink(state_->path.c_str());
}

FileReplacement::FileReplacement(FileReplacement&&) noexcept = default;
FileReplacement& FileReplacement::operator=(FileReplacement&& other) noexcept {
  if (this != &other) {
    FileReplacement discarded(std::move(*this));
    state_ = std::move(other.state_);
  }
  return *this;
}

const std::string& FileReplacement::Target() const { return state_->target; }
const std::string& FileReplacement::Path() const { return state_->committed ? state_->target : state_->path; }

void FileReplacement::Write(const void* data, size_t size) {
  state_->Check();
  state_->synced = false;
  WriteAll(state_->fd.Get(), std::string_view(static_cast<const char*>(data), size), state_->path);
}

size_t FileReplacement::Read(void* buffer, size_t size) {
  state_->Check();
  for (;;) {
    const ssize_t n = ::read(state_->fd.Get(), buffer, size);
    if (n >= 0) return static_cast<size_t>(n);
    if (errno != EINTR) ThrowErrno("Cannot read", state_->path);
  }
}

int64_t FileReplacement::Seek(int64_t offset, SeekOrigin origin) {
  state_->Check();
  const int whence = origin == SeekOrigin::Begin ? SEEK_SET : origin == SeekOrigin::Current ? SEEK_CUR : SEEK_END;
  const off_t result = ::lseek(state_->fd.Get(), static_cast<off_t>(offset), whence);
  if (result < 0) ThrowErrno("Cannot seek in", state_->path);
  return static_cast<int64_t>(result);
}

int64_t FileReplacement::Length() const {
  state_->Check();
  struct stat st {};
  if (::fstat(state_->fd.Get(), &st) != 0) ThrowErrno("Cannot measure", state_->path);
  return static_cast<int64_t>(st.st_size);
}

void FileReplacement::WriteContentsOf(const std::string& source) {
  State& s = *state_;
  s.Check();
  s.synced = false;
  const UniqueDescriptor from(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (!from.IsValid()) ThrowErrno("Cannot open", source);
  struct stat st {};
  if (::fstat(from.Get(), &st) != 0) ThrowErrno("Cannot read the status of", source);
  if (!S_ISREG(st.st_mode)) {
    errno = EINVAL;
    ThrowErrno("Not a plain file:", source);
  }
  // Whatever the kernel did not copy (all of it where it cannot, a file that grew) is copied
  // by hand from where it stopped.
  // What it left is no error: the copy by hand after it reads on to the real end anyway.
  (void)Posix::CopyInKernel(from.Get(), s.fd.Get(), st.st_size, source, s.path);
  CopyByHand(from.Get(), s.fd.Get(), source, s.path);
}

void FileReplacement::Sync() {
  State& s = *state_;
  s.Check();
  const int fd = s.fd.Get();
  if (s.fromSource) {
    const mode_t mode = (s.source.st_mode & 07777) | (s.ownerWritable ? S_IWUSR : 0);
    if (::fchmod(fd, mode) != 0) ThrowErrno("Cannot set permissions of", s.path);
    if (s.keepTimes) {
      const struct timespec times[2] = {s.source.st_atim, s.source.st_mtim};
      if (::futimens(fd, times) != 0) ThrowErrno("Cannot set the times of", s.path);
    }
  } else if (s.exists) {
    // Keep the owner where the process may (root, or a group it belongs to); a plain user
    // cannot give files away, and the replacement then belongs to that user. Owner first:
    // changing it clears the set-id bits that the mode then puts back.
    if (s.existing.st_uid != ::geteuid() || s.existing.st_gid != ::getegid()) {
      if (::fchown(fd, s.existing.st_uid, s.existing.st_gid) != 0 &&
          ::fchown(fd, static_cast<uid_t>(-1), s.existing.st_gid) != 0) {
        // Not permitted: the replacement keeps this process's owner and group.
      }
    }
    if (::fchmod(fd, s.existing.st_mode & 07777) != 0) ThrowErrno("Cannot set permissions of", s.path);
  }
  // A new file keeps what the kernel gave it at creation: 0666 less the umask.
  if (s.flush && ::fsync(fd) != 0) ThrowErrno("Cannot flush", s.path);
  s.synced = true;
}

void FileReplacement::Commit() {
  State& s = *state_;
  s.Check();
  const bool syncedBefore = s.synced;
  if (!s.synced) Sync();
  // The descriptor, and with it the lock, stays until the temporary's name is gone.
  if (s.overwrite) {
    if (::rename(s.path.c_str(), s.target.c_str()) != 0) ThrowErrno("Cannot replace", s.target);
  } else {
    MoveWithoutReplacing(s.path, s.target);
  }
  s.committed = true;
  s.fd.Close();

  // Make the rename itself durable; a failure here no longer endangers either version.
  if (!s.flush || syncedBefore) return;
  const std::string folder = DirectoryOf(s.target);
  if (openBatch.open) {
    if (!Holds(openBatch.renamed, folder)) openBatch.renamed.push_back(folder);
    return;
  }
  FlushFolder(folder);
}

void ReplaceFileContents(const std::string& path, std::string_view contents) {
  FileReplacement file(path);
  file.Write(contents.data(), contents.size());
  file.Commit();
}

void CopyFileContents(const std::string& source, const std::string& destination, bool overwrite) {
  struct stat sourceStat {};
  if (::stat(source.c_str(), &sourceStat) != 0) ThrowErrno("Cannot open", source);
  if (!S_ISREG(sourceStat.st_mode)) {
    errno = S_ISDIR(sourceStat.st_mode) ? EISDIR : EINVAL;
    ThrowErrno("Cannot copy", source);
  }
  const std::string contents = ReadFileContents(source);
  ReplacementOptions options;
  options.overwrite = overwrite;
  options.permissionsFrom = source;
  FileReplacement file(destination, options);
  file.Write(contents.data(), contents.size());
  file.Commit();
}

void RemoveStaleTemporaries(const std::string& folder, bool recursive) {
  std::string start = folder;
  while (start.size() > 1 && start.back() == '/') start.pop_back();
  SweepFolder(start.empty() ? "." : start, recursive, 0);
}

namespace {

// The whole file into `contents`; the errno of an open that failed (0 once read). A failed
// read throws.
int ReadWhole(const std::string& path, std::string& contents) {
  const UniqueDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.IsValid()) return errno;
  const int fd = file.Get();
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
      ThrowErrno("Cannot read", path);
    }
    if (n == 0) break;
    used += static_cast<size_t>(n);
  }
  data.resize(used);
  contents = std::move(data);
  return 0;
}

}  // namespace

std::string ReadFileContents(const std::string& path) {
  std::string contents;
  if (const int error = ReadWhole(path, contents); error != 0) {
    errno = error;
    ThrowErrno("Cannot open", path);
  }
  return contents;
}

bool ReadFileIfPresent(const std::string& path, std::string& contents) {
  contents.clear();
  const int error = ReadWhole(path, contents);
  if (error == 0) return true;
  if (error == ENOENT || error == ENOTDIR) return false;
  errno = error;
  ThrowErrno("Cannot open", path);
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

bool IsLinkEntry(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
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
