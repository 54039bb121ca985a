#pragma once
// A file written under a temporary name beside its target (OS::CreateFileBeside) and moved
// onto the target only when complete, so the target never holds a part; a writer that is
// killed leaves only what the leftover sweep removes. Used by the archives and by FileCopy. Writes are
// buffered; the content streams to disk, whatever its size.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "halvex/os/ExclusiveCreate.h"

namespace Halvex::Application::Detail {

class ReplacementFile {
 public:
  // `expectedSize` only sizes the write buffer.
  explicit ReplacementFile(std::string target, uint64_t expectedSize = UINT64_MAX);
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
  // Flushes to disk, gives the file the permissions of the file it replaces (or the usual
  // ones for a new file) and renames it onto the target, replacing what is there (a link at
  // the target is replaced, not followed). The temporary stays held against the leftover
  // sweep until it is renamed.
  void Commit();
  // Flushes what was written so far to disk, so that a later Commit only renames (writers that
  // flush many files side by side and then rename them in one pass).
  void Sync();

 private:
  void Flush();

  std::string target_;
  OS::ExclusiveFile file_;
  std::vector<uint8_t> buffer_;
  int64_t written_ = 0;
  bool committed_ = false;
  bool synced_ = false;
};

}  // namespace Halvex::Application::Detail
