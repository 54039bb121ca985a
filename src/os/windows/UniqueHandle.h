#pragma once
// Ownership of a Windows kernel handle for the length of a scope.

#include <utility>

#include "os/windows/Win32.h"

namespace Halvex::OS::Windows {

class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(HANDLE handle) : handle_(handle) {}
  ~UniqueHandle() { Reset(); }
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, INVALID_HANDLE_VALUE);
    }
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;

  // CreateFileW reports failure as INVALID_HANDLE_VALUE, other functions as null.
  bool IsValid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE Get() const { return handle_; }

  // Closes now; false when CloseHandle fails (a write-behind error can surface here).
  bool Close() {
    if (!IsValid()) return true;
    const bool closed = ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != FALSE;
    return closed;
  }

 private:
  void Reset() { Close(); }

  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

}  // namespace Halvex::OS::Windows
