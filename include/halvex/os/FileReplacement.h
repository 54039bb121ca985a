#pragma once
// The one way the library writes a file: the bytes go to a new temporary file beside the
// target, are flushed to disk and the temporary is renamed over the target, so a reader sees
// the old file or the whole new one, never a part. Whole-buffer writes
// (ReplaceFileContents) and streamed ones (archives, copies, encoded images) both use it.
//
// - A symbolic link at the target is kept and the file it leads to is replaced (the
//   temporary is made beside that file), unless the writer is told to replace the link.
// - The replaced file's permission bits are kept, and its owner and group where the process
//   may give them (POSIX); on Windows its attributes, access list and streams (ReplaceFileW).
// - A new file gets what any new file there gets: mode 0666 less the umask (POSIX), the
//   folder's inherited permissions (Windows).
// - While the writer is open its temporary is held against the leftover sweep of
//   halvex/os/FileSystem.h; one that is destroyed without Commit removes its temporary.
// Every failing operation throws std::system_error and leaves the target as it was.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "halvex/os/ExclusiveCreate.h"

namespace Halvex::OS {

// What a symbolic link standing at the target's name means.
enum class LinkAtTarget {
  Follow,   // the file it leads to is replaced (or created, for a dangling link); the link stays
  Replace,  // the link itself is replaced by the new file, nothing it leads to is touched
};

// How a FileReplacement treats the target: links, an existing file, permissions, flushing.
struct ReplacementOptions {
  LinkAtTarget links = LinkAtTarget::Follow;
  // False: creation fails with std::errc::file_exists when the target exists, also when it
  // appears while the file is written.
  bool overwrite = true;
  // Not empty: the new file takes this file's permissions (and attributes) instead of those
  // of the file it replaces; for copies.
  std::string permissionsFrom;
  // With permissionsFrom: the owner may write the new file even when that file is read-only.
  bool ownerWritable = false;
  // With permissionsFrom: the new file takes that file's access and modification times.
  bool keepTimes = false;
  // False for a file in a tree built aside and flushed once as a whole (halvex/os/TreeCopy.h):
  // Sync sets the permissions but nothing is flushed, and the folder's leftovers are not
  // swept first (a folder being built has none; its writers all hold theirs).
  bool flush = true;
};

class FileReplacement {
 public:
  // Opens a new, empty temporary beside target (beside the file a link leads to, with
  // LinkAtTarget::Follow), first sweeping that folder's leftover temporaries of the target
  // unless options.flush is false. Throws when the target is a folder, or exists and
  // options.overwrite is false.
  explicit FileReplacement(const std::string& target, ReplacementOptions options = {});
  ~FileReplacement();
  // Takes over other's temporary; other is left with nothing to commit or remove.
  FileReplacement(FileReplacement&&) noexcept;
  // Discards this writer's uncommitted temporary (as the destructor does), then takes over
  // other's.
  FileReplacement& operator=(FileReplacement&&) noexcept;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // The file that Commit replaces: the target with its links followed (LinkAtTarget::Follow).
  const std::string& Target() const;
  // The temporary's name until Commit, the target's after it.
  const std::string& Path() const;

  // Writes all bytes at the position.
  void Write(const void* data, size_t size);
  // Reads up to `size` bytes at the position; 0 at the end. For writers that read back what
  // they wrote.
  size_t Read(void* buffer, size_t size);
  // Moves the position in the temporary and returns the new position from its start.
  int64_t Seek(int64_t offset, SeekOrigin origin);
  // The size in bytes of what has been written to the temporary so far.
  int64_t Length() const;
  // Writes the whole of the plain file `source` (a link there is not followed) at the
  // position, in the kernel where the platform can (copy_file_range: a kernel copy, or shared
  // blocks where the file system can).
  void WriteContentsOf(const std::string& source);

  // Gives the file its permissions and flushes it to disk. A Commit after it, with no write in
  // between, only renames: for writers that flush a batch of files first and rename them
  // after, the folders' entries being theirs to flush (FlushToDisk) if they must be durable.
  void Sync();
  // Sync (unless done since the last write), then renames the temporary onto the target and,
  // unless Sync had been called, flushes the folder's entry so the rename is durable too.
  void Commit();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// A set of files replaced together, such as one save of a settings document and its
// companions. While a batch lives, each replacement its thread commits (ReplaceFileContents,
// CopyFileContents, FileReplacement::Commit with flushing) flushes its file as always, but
// leaves the flush of the folder that records the rename to the batch, which flushes every
// such folder once when it ends; and a folder's leftover temporaries are swept once, by the
// first replacement there, rather than by each. When the batch has ended everything written
// in it is as durable as without it; until then each file is its old or its new version,
// never a part. Batches nest on a thread: the outermost one flushes. (POSIX; a Windows
// replacement is written through as it is made, and a batch changes nothing there.)
class FolderFlushBatch {
 public:
  FolderFlushBatch();
  // Flushes the folders; a failure there no longer endangers any file, and is not reported.
  ~FolderFlushBatch();
  FolderFlushBatch(const FolderFlushBatch&) = delete;
  FolderFlushBatch& operator=(const FolderFlushBatch&) = delete;

 private:
  bool outermost_ = false;
};

}  // namespace Halvex::OS
