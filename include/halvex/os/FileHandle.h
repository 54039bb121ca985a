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
  // Takes ownership of an open handle or descriptor; a negative value means none.
  explicit FileHandle(intptr_t value) : value_(value) {}
  ~FileHandle() { Close(); }
  // Takes over other's handle; other is left without one.
  FileHandle(FileHandle&& other) noexcept : value_(std::exchange(other.value_, -1)) {}
  // Closes this handle, then takes over other's; other is left without one.
  FileHandle& operator=(FileHandle&& other) noexcept {
    if (this != &other) {
      Close();
      value_ = std::exchange(other.value_, -1);
    }
    return *this;
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  // Whether a handle is held (the value is not negative).
  bool IsOpen() const { return value_ >= 0; }
  // The raw handle or descriptor, still owned by this object; -1 when none is held.
  intptr_t Get() const { return value_; }

  // Closing twice is harmless; an error on close is not reported.
  void Close() noexcept;

 private:
  intptr_t value_ = -1;
};

}  // namespace Halvex::OS
