#pragma once
// Creation of new files and folders that never reuses or follows anything already at the
// name. Used for scratch items in folders that other users may be able to write to: a
// name taken by a file, a folder or a planted link (even a dangling one) makes creation
// fail instead of opening or writing through what is there.

#include <cstddef>
#include <cstdint>
#include <string>

#include "halvex/os/FileHandle.h"

namespace Halvex::OS {

enum class SeekOrigin { Begin, Current, End };

// An open, readable and writable file that this process created. Closes on destruction.
// Every failing operation throws std::system_error.
class ExclusiveFile {
 public:
  ExclusiveFile() = default;
  ~ExclusiveFile() = default;
  // Takes over other's open file and path; other is left closed.
  ExclusiveFile(ExclusiveFile&& other) noexcept = default;
  // Closes this file, then takes over other's; other is left closed.
  ExclusiveFile& operator=(ExclusiveFile&& other) noexcept = default;
  ExclusiveFile(const ExclusiveFile&) = delete;
  ExclusiveFile& operator=(const ExclusiveFile&) = delete;

  // The path the file was created at, as given to CreateFileExclusive; empty for a default one.
  const std::string& Path() const { return path_; }
  // Whether the object holds an open file (false after Close, a move, or default construction).
  bool IsOpen() const { return handle_.IsOpen(); }

  // Reads up to `count` bytes at the current position; 0 at the end of the file.
  size_t Read(void* buffer, size_t count);
  // Writes all `count` bytes at the current position.
  void Write(const void* data, size_t count);
  // Moves the position and returns the new position from the start.
  int64_t Seek(int64_t offset, SeekOrigin origin);
  // The file's size in bytes, as it is now.
  int64_t Length() const;
  // Forces what was written to the disk.
  void Flush();
  // Closing twice is harmless; errors on close are not reported.
  void Close() noexcept { handle_.Close(); }

 private:
  friend ExclusiveFile CreateFileExclusive(const std::string& path);
  ExclusiveFile(intptr_t handle, std::string path) : handle_(handle), path_(std::move(path)) {}

  FileHandle handle_;
  std::string path_;
};

// Creates a new, empty file that only the owner may read and write. Throws
// std::system_error (std::errc::file_exists when anything already has the name). While it is
// open the leftover sweep of halvex/os/FileSystem.h never takes it for a leftover, whatever
// its name (POSIX: it holds an exclusive advisory lock; Windows: the sweep's unshared open
// fails on an open file).
ExclusiveFile CreateFileExclusive(const std::string& path);

// Creates a folder that only the owner may enter, read and write. Returns false when
// anything already has the name; throws std::system_error for any other failure (missing
// parent, no permission).
bool CreateDirectoryExclusive(const std::string& path);

// Creates the folder and every missing parent (owner-only permissions for the folders it
// creates). A folder that already exists, or a link to one, is accepted as it is. Throws
// std::system_error when a part exists and is not a folder or cannot be created.
void CreateDirectories(const std::string& path);

// True when anything has this name: a file, a folder, or a link whether or not its target
// exists. The link is not followed.
bool EntryExists(const std::string& path);

}  // namespace Halvex::OS
