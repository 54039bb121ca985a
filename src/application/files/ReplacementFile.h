#pragma once
// A file streamed under a temporary name beside its target and moved onto the target only
// when complete (OS::FileReplacement), so the target never holds a part; a writer that is
// killed leaves only what the leftover sweep removes. Used by the archives and by FileCopy.
// Writes are buffered; the content streams to disk, whatever its size.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "halvex/os/FileReplacement.h"

namespace Halvex::Application::Detail {

class ReplacementFile {
 public:
  // `expectedSize` only sizes the write buffer. `links` says what a symbolic link at the
  // target means: followed (its target replaced, the link kept) unless told to replace it.
  explicit ReplacementFile(std::string target, uint64_t expectedSize = UINT64_MAX,
                           OS::LinkAtTarget links = OS::LinkAtTarget::Follow);
  // Removes the temporary unless Commit succeeded.
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  void Write(const void* data, size_t size);
  // Bytes written so far: the position of the next write.
  int64_t Position() const { return written_ + static_cast<int64_t>(buffer_.size()); }
  // Reading back what was written, for a writer that verifies it before Commit: Rewind writes
  // out the buffer and goes to the start; Read reads on from there (fewer bytes only at the end).
  void Rewind();
  size_t Read(void* buffer, size_t size);
  // Overwrites bytes already written at `offset`.
  void Patch(int64_t offset, const void* data, size_t size);
  // Writes out the buffer, gives the file its permissions and flushes it to disk; a later
  // Commit (with no write in between) then only renames (the folder's entry is not flushed).
  void Sync();
  // Sync unless done, then renames the file onto the target. It keeps the permissions (and
  // owner, where permitted) of the file it replaces; a new file gets the usual ones (0666
  // less the umask on POSIX).
  void Commit();

 private:
  void Flush();

  OS::FileReplacement file_;
  std::vector<uint8_t> buffer_;
  int64_t written_ = 0;
};

}  // namespace Halvex::Application::Detail
