// Windows implementation of halvex/os/FileStream.h: CreateFileW with the sharing the header
// promises (readers share reading, writers share nothing).

#include "os/windows/Win32.h"

#include <limits>
#include <string>
#include <system_error>

#include "halvex/os/FileStream.h"
#include "os/windows/WidePath.h"
#include "os/windows/Win32Error.h"
#include "os/WriteBudget.h"

namespace Halvex::OS {
namespace {

using Windows::ThrowLastError;
using Windows::ThrowWin32;

HANDLE Handle(intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// ReadFile and WriteFile take a 32-bit count, so larger requests are split into pieces of at most
// 1 GiB; a 2.5 GiB buffer needs at least three calls.
constexpr DWORD kLargestTransfer = 1u << 30;

}  // namespace

FileStream FileStream::OpenForReading(const std::string& path) {
  HANDLE handle = ::CreateFileW(Windows::WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) ThrowLastError("Cannot open", path);
  return FileStream(reinterpret_cast<intptr_t>(handle), path);
}

FileStream FileStream::CreateForWriting(const std::string& path) {
  // CREATE_ALWAYS empties a file that already exists, so its old content is gone even if nothing
  // is written afterwards. The handle has write access only, so Read on this stream fails.
  HANDLE handle = ::CreateFileW(Windows::WidePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) ThrowLastError("Cannot create", path);
  return FileStream(reinterpret_cast<intptr_t>(handle), path);
}

int64_t FileStream::Length() const {
  if (!IsOpen()) ThrowWin32(ERROR_INVALID_HANDLE, "Cannot measure closed file", path_);
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(Handle(handle_.Get()), &size)) ThrowLastError("Cannot measure", path_);
  return size.QuadPart;
}

int64_t FileStream::Position() const {
  if (!IsOpen()) ThrowWin32(ERROR_INVALID_HANDLE, "Cannot seek in closed file", path_);
  LARGE_INTEGER zero{};
  LARGE_INTEGER position{};
  if (!::SetFilePointerEx(Handle(handle_.Get()), zero, &position, FILE_CURRENT)) ThrowLastError("Cannot seek in", path_);
  return position.QuadPart;
}

void FileStream::SetPosition(int64_t position) {
  if (!IsOpen()) ThrowWin32(ERROR_INVALID_HANDLE, "Cannot seek in closed file", path_);
  LARGE_INTEGER to{};
  to.QuadPart = position;
  if (!::SetFilePointerEx(Handle(handle_.Get()), to, nullptr, FILE_BEGIN)) ThrowLastError("Cannot seek in", path_);
}

size_t FileStream::Read(std::span<char> buffer) {
  if (!IsOpen()) ThrowWin32(ERROR_INVALID_HANDLE, "Cannot read closed file", path_);
  size_t done = 0;
  while (done < buffer.size()) {
    const size_t left = buffer.size() - done;
    const DWORD ask = left > kLargestTransfer ? kLargestTransfer : static_cast<DWORD>(left);
    DWORD got = 0;
    if (!::ReadFile(Handle(handle_.Get()), buffer.data() + done, ask, &got, nullptr)) ThrowLastError("Cannot read", path_);
    if (got == 0) break;
    done += got;
  }
  return done;
}

void FileStream::Write(std::span<const char> bytes) {
  if (!IsOpen()) ThrowWin32(ERROR_INVALID_HANDLE, "Cannot write closed file", path_);
  size_t done = 0;
  while (done < bytes.size()) {
    const size_t left = bytes.size() - done;
    // A test's write limit (os/WriteFaults.h) makes the disk full here.
    const DWORD ask = static_cast<DWORD>(Detail::WritableBytes(left > kLargestTransfer ? kLargestTransfer : left));
    if (ask == 0) ThrowWin32(ERROR_DISK_FULL, "Cannot write", path_);
    DWORD put = 0;
    if (!::WriteFile(Handle(handle_.Get()), bytes.data() + done, ask, &put, nullptr)) ThrowLastError("Cannot write", path_);
    done += put;
  }
}

// Copies at most one buffer's worth, so the caller repeats it until it returns 0. The buffer must
// not be empty, or the first call already returns 0. If the write throws, this stream has still
// moved past the bytes it read.
size_t FileStream::CopyTo(FileStream& destination, std::span<char> buffer) {
  const size_t read = Read(buffer);
  destination.Write(buffer.first(read));
  return read;
}

}  // namespace Halvex::OS
