#pragma once
// Ownership of an open file for the files of the OS seam (ExclusiveFile, FileStream): a
// descriptor on POSIX, a HANDLE on Windows, held as an integer so that the header names no
// OS type. It closes the file when it goes; the close is the platform's (src/os/<os>/).

#include <cstdint>
#include <utility>

namespace Halvex::OS {

class FileHandle {
 public:
  FileHandle() = default;
  // Takes over an open descriptor (POSIX) or HANDLE (Windows); -1 holds nothing.
  explicit FileHandle(intptr_t value) : value_(value) {}
  ~FileHandle() { Close(); }
  // Takes the other's file over; the other then holds nothing.
  FileHandle(FileHandle&& other) noexcept : value_(std::exchange(other.value_, -1)) {}
  // Closes the file held, then takes the other's over.
  FileHandle& operator=(FileHandle&& other) noexcept {
    if (this != &other) {
      Close();
      value_ = std::exchange(other.value_, -1);
    }
    return *this;
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  // Whether a file is held.
  bool IsOpen() const { return value_ >= 0; }
  // The descriptor or HANDLE, still owned by this object; -1 when none is held.
  intptr_t Get() const { return value_; }

  // Closing twice is harmless; an error on close is not reported.
  void Close() noexcept;

 private:
  intptr_t value_ = -1;
};

}  // namespace Halvex::OS
