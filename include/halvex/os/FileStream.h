#pragma once
// An open file read or written in chunks, with the sharing the chunked copies ask of the
// platform: a reader lets others read the file meanwhile, a writer lets nobody else open it
// (where the platform enforces sharing; POSIX does not). Closes on destruction. Every failing
// operation throws std::system_error.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "halvex/os/FileHandle.h"

namespace Halvex::OS {

class FileStream {
 public:
  // Opens an existing file for reading, at position 0.
  static FileStream OpenForReading(const std::string& path);
  // Creates the file, or empties an existing one, for writing at position 0.
  static FileStream CreateForWriting(const std::string& path);

  FileStream() = default;
  ~FileStream() = default;
  // Takes over other's open file and path; other is left closed.
  FileStream(FileStream&& other) noexcept = default;
  // Closes this stream's file, then takes over other's; other is left closed.
  FileStream& operator=(FileStream&& other) noexcept = default;
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;

  // The path the stream was opened with.
  const std::string& Name() const { return path_; }
  // Whether the stream holds an open file (false after Close, a move, or default construction).
  bool IsOpen() const { return handle_.IsOpen(); }

  // The file's size in bytes, as it is now.
  int64_t Length() const;
  // The offset in bytes where the next Read or Write starts.
  int64_t Position() const;
  // Moves the offset of the next Read or Write to position, counted from the start; past the
  // end is allowed (a write there extends the file).
  void SetPosition(int64_t position);

  // Reads buffer.size() bytes from the position, fewer only at the end of the file.
  size_t Read(std::span<char> buffer);
  // Writes all bytes at the position.
  void Write(std::span<const char> bytes);
  // Copies buffer.size() bytes (fewer only at the end of this file) from this stream's
  // position to the destination's, moving both on. The same as Read then Write; the kernel
  // copies the bytes itself where it can, `buffer` is used where it cannot.
  size_t CopyTo(FileStream& destination, std::span<char> buffer);

  // Closing twice is harmless; an error on close is not reported.
  void Close() noexcept { handle_.Close(); }

 private:
  FileStream(intptr_t handle, std::string path) : handle_(handle), path_(std::move(path)) {}

  FileHandle handle_;
  std::string path_;
};

}  // namespace Halvex::OS
