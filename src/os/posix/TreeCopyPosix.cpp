// POSIX implementation of halvex/os/TreeCopy.h. A tree copy writes into a folder that nobody
// takes up before it is complete, flushed and renamed, so each file is created right at its
// name (no temporary and rename of its own) and flushed later with the others: the copy starts
// the file's write-back at once (large files are written straight to the disk), and
// FlushToDisk waits for all of them with many fsyncs at a time, which the block layer answers
// with a few cache flushes between them.

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/fs.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <vector>

#include "halvex/os/TreeCopy.h"
#include "os/WriteBudget.h"
#include "os/posix/KernelCopy.h"
#include "os/posix/UniqueDescriptor.h"

namespace Halvex::OS {
namespace {

using Posix::UniqueDescriptor;

// Direct writes: their block alignment (that of the largest logical block in use), the size of
// each, and the smallest file written so (below it the page cache's work is small and a
// direct write's wait would be the larger cost).
constexpr size_t directAlign = 4096;
constexpr size_t bufferSize = 1 << 20;
constexpr off_t directFrom = 64 << 10;

[[noreturn]] void ThrowErrno(int error, const std::string& what, const std::string& path) {
  throw std::system_error(error, std::generic_category(), what + " '" + path + "'");
}

// What the tree copies wrote and nobody flushed yet. Never destroyed: a copy may still run on
// another thread while the process exits.
struct Unflushed {
  std::mutex mutex;
  std::vector<std::string> files;
  std::vector<std::string> folders;
  std::vector<std::string> linkEntries;
  // Held for a whole flush, so that a flush that finds nothing left waits for one that took
  // its files and is still writing them.
  std::mutex flushing;
};

Unflushed& Pending() {
  static Unflushed* pending = new Unflushed;
  return *pending;
}

// syncfs where there is one; elsewhere the whole system's flush, which waits as well.
int FlushFileSystem(int fd) {
#if defined(__linux__)
  return ::syncfs(fd);
#else
  (void)fd;
  ::sync();
  return 0;
#endif
}

void Remember(std::vector<std::string> Unflushed::*list, const std::string& path) {
  Unflushed& pending = Pending();
  std::lock_guard lock(pending.mutex);
  (pending.*list).push_back(path);
}

void WriteAll(int fd, const char* data, size_t size, const std::string& path) {
  while (size > 0) {
    const size_t allowed = Detail::WritableBytes(size);
    const ssize_t n = allowed == 0 ? (errno = ENOSPC, -1) : ::write(fd, data, allowed);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno, "Cannot write", path);
    }
    if (static_cast<size_t>(n) < allowed) Detail::Unwritten(allowed - static_cast<size_t>(n));
    data += n;
    size -= static_cast<size_t>(n);
  }
}

// A buffer of the alignment and size direct writes take, one per copying thread.
char* AlignedBuffer() {
  struct Free {
    void operator()(char* p) const { std::free(p); }
  };
  thread_local const std::unique_ptr<char, Free> buffer(static_cast<char*>(std::aligned_alloc(directAlign, bufferSize)));
  if (!buffer) throw std::bad_alloc();
  return buffer.get();
}

// Writes in whole aligned blocks straight to the disk while `direct`; false when the file
// system refuses them (nothing was written then) or the write limit of os/WriteFaults.h
// allows less than asked. Returns how many bytes were written.
size_t WriteDirect(int fd, const char* data, size_t size, bool& direct, const std::string& path) {
  size_t done = 0;
  const size_t aligned = size & ~(directAlign - 1);
  while (direct && done < aligned) {
    const size_t allowed = Detail::WritableBytes(aligned - done);
    if (allowed < aligned - done) {
      // The limit cuts a block: the rest goes through the page cache, byte by byte.
      Detail::Unwritten(allowed);
      direct = false;
      break;
    }
    const ssize_t n = ::write(fd, data + done, allowed);
    if (n < 0) {
      Detail::Unwritten(allowed);
      if (errno == EINTR) continue;
      if (errno != EINVAL) ThrowErrno(errno, "Cannot write", path);
      direct = false;
      break;
    }
    Detail::Unwritten(allowed - static_cast<size_t>(n));
    done += static_cast<size_t>(n);
    if (static_cast<size_t>(n) % directAlign != 0) direct = false;
  }
  return done;
}

// Copies from the current positions to the end of `from`, through a buffer; with `direct`,
// whole blocks bypass the page cache (the file's last part, or everything from a block the
// file system refuses on, goes through it).
void CopyByHand(int from, int to, bool direct, const std::string& source, const std::string& destination) {
  char* const buffer = AlignedBuffer();
  for (;;) {
    const ssize_t n = ::read(from, buffer, bufferSize);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno, "Cannot read", source);
    }
    if (n == 0) return;
    size_t done = 0;
    if (direct) {
      done = WriteDirect(to, buffer, static_cast<size_t>(n), direct, destination);
      if (done < static_cast<size_t>(n)) {
        const int flags = ::fcntl(to, F_GETFL);
        if (flags < 0 || ::fcntl(to, F_SETFL, flags & ~O_DIRECT) != 0) ThrowErrno(errno, "Cannot write", destination);
        direct = false;
      }
    }
    WriteAll(to, buffer + done, static_cast<size_t>(n) - done, destination);
  }
}

#if defined(__linux__)
// A large file is shared with the source where the file system can (FICLONE), else written
// straight to the disk: through the page cache, every block of it would be allocated, zeroed,
// filled and written back on the copying processors, which costs more than the copy itself.
bool CopyLargeFile(int from, int to, off_t size, const std::string& source, const std::string& destination) {
  // A shared copy is asked of the write limit whole, as if it were written.
  const size_t granted = Detail::WritableBytes(static_cast<size_t>(size));
  if (granted == static_cast<size_t>(size) && ::ioctl(to, FICLONE, from) == 0) return true;
  Detail::Unwritten(granted);
  const int flags = ::fcntl(to, F_GETFL);
  if (flags < 0 || ::fcntl(to, F_SETFL, flags | O_DIRECT) != 0) return false;
  CopyByHand(from, to, true, source, destination);
  return true;
}
#endif

// Copies the `size` bytes the source had when it was opened, in the kernel where it can. A
// kernel copy that ends early (the file shrank, or a file system that stops short) is finished
// by hand from where it stopped, up to the real end.
void CopyBytes(int from, int to, off_t size, const std::string& source, const std::string& destination) {
#if defined(__linux__)
  if (size >= directFrom && CopyLargeFile(from, to, size, source, destination)) return;
#endif
  if (Posix::CopyInKernel(from, to, size, source, destination) == 0) return;
  CopyByHand(from, to, false, source, destination);
}

// One fsync of a file or folder the tree copies wrote; 0 or the error. One that is gone has
// nothing left to write (the copy that made it failed and its folder was removed).
int FlushOne(const std::string& path, bool folder) {
  const int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (folder ? O_DIRECTORY : 0);
  const UniqueDescriptor fd(::open(path.c_str(), flags));
  if (!fd.IsValid()) return errno == ENOENT ? 0 : errno;
  return ::fsync(fd.Get()) == 0 ? 0 : errno;
}

std::string ParentOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

}  // namespace

void CreateTreeFolder(const std::string& folder) {
  if (::mkdir(folder.c_str(), 0777) != 0) ThrowErrno(errno, "Cannot create", folder);
  Remember(&Unflushed::folders, folder);
}

void CopyToNewFile(const std::string& source, const std::string& destination) {
  // Non-blocking: a pipe put where a file was never holds the copy up.
  const UniqueDescriptor from(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!from.IsValid()) ThrowErrno(errno, "Cannot open", source);
  struct stat st {};
  if (::fstat(from.Get(), &st) != 0) ThrowErrno(errno, "Cannot read the status of", source);
  if (!S_ISREG(st.st_mode)) ThrowErrno(EINVAL, "Not a plain file:", source);
  const mode_t mode = (st.st_mode & 07777) | S_IWUSR;
  // Exclusive and not through a link: nothing at the name is ever written over.
  UniqueDescriptor to(::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
  if (!to.IsValid()) ThrowErrno(errno, "Cannot create", destination);
  try {
    CopyBytes(from.Get(), to.Get(), st.st_size, source, destination);
#if defined(__linux__)
    // The write-back starts now, while the other files are copied; FlushToDisk waits for it
    // (and its fsync reports what failed).
    ::sync_file_range(to.Get(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    // The umask, a default access list or a folder's group may have taken bits off the mode
    // the file was created with.
    struct stat made {};
    if (::fstat(to.Get(), &made) != 0) ThrowErrno(errno, "Cannot read the status of", destination);
    if ((made.st_mode & 07777) != mode && ::fchmod(to.Get(), mode) != 0)
      ThrowErrno(errno, "Cannot set permissions of", destination);
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (::futimens(to.Get(), times) != 0) ThrowErrno(errno, "Cannot set the times of", destination);
    if (!to.Close()) ThrowErrno(errno, "Cannot write", destination);
  } catch (...) {
    ::unlink(destination.c_str());
    throw;
  }
  Remember(&Unflushed::files, destination);
}

void RecordLinkEntry(const std::string& path) { Remember(&Unflushed::linkEntries, path); }

void FlushToDisk(const std::string& folder) {
  Unflushed& pending = Pending();
  std::lock_guard flushing(pending.flushing);
  std::vector<std::string> files;
  std::vector<std::string> folders;
  std::vector<std::string> linkEntries;
  {
    std::lock_guard lock(pending.mutex);
    files.swap(pending.files);
    folders.swap(pending.folders);
    linkEntries.swap(pending.linkEntries);
  }
  for (const std::string& entry : linkEntries) folders.push_back(ParentOf(entry));
  // The folders that hold the files (a copy into a folder the tree copy did not make), and
  // the one asked for, which holds the renames.
  std::unordered_set<std::string> named(folders.begin(), folders.end());
  for (const std::string& file : files) named.insert(ParentOf(file));
  std::string start = folder;
  while (start.size() > 1 && start.back() == '/') start.pop_back();
  named.erase(start);
  folders.assign(named.begin(), named.end());
  const size_t count = files.size() + folders.size();

  // The fsyncs wait for the disk, not for a processor: many at once share the cache flushes.
  const size_t threads = std::clamp<size_t>(count / 32, 1, 64);
  std::atomic<size_t> next{0};
  std::mutex errorMutex;
  size_t failedAt = count;
  int failure = 0;
  auto work = [&] {
    for (size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
      const bool isFolder = i >= files.size();
      const int error = FlushOne(isFolder ? folders[i - files.size()] : files[i], isFolder);
      if (error == 0) continue;
      std::lock_guard lock(errorMutex);
      if (i < failedAt) {
        failedAt = i;
        failure = error;
      }
    }
  };
  std::vector<std::thread> pool;
  try {
    for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
  } catch (const std::system_error&) {
    // Fewer threads than asked for: the ones there are do it all.
  }
  work();
  for (std::thread& thread : pool) thread.join();
  if (failedAt < count)
    ThrowErrno(failure, "Cannot flush", failedAt < files.size() ? files[failedAt] : folders[failedAt - files.size()]);

  const UniqueDescriptor fd(::open(start.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.IsValid()) ThrowErrno(errno, "Cannot open", folder);
  if (::fsync(fd.Get()) != 0) ThrowErrno(errno, "Cannot flush", folder);
  if (!linkEntries.empty()) {
    // Each file system that holds a link or a second name; usually the folder's own.
    std::unordered_set<std::string> flushed;
    for (const std::string& entry : linkEntries) {
      const std::string parent = ParentOf(entry);
      const UniqueDescriptor holder(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      if (!holder.IsValid() && errno == ENOENT) continue;  // removed with a failed copy since
      if (!holder.IsValid()) ThrowErrno(errno, "Cannot open", parent);
      struct stat facts {};
      if (::fstat(holder.Get(), &facts) != 0) ThrowErrno(errno, "Cannot read", parent);
      if (!flushed.insert(std::to_string(facts.st_dev)).second) continue;
      if (FlushFileSystem(holder.Get()) != 0) ThrowErrno(errno, "Cannot flush", entry);
    }
  }
}

}  // namespace Halvex::OS
