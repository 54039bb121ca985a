// Windows implementation of halvex/os/TreeCopy.h: CopyFileExW, which keeps the data streams,
// attributes and times, and FlushFileBuffers on every file of the tree; each file is first
// asked of the write limit (os/WriteFaults.h) as a whole.

#include "os/windows/Win32.h"

#include <cstdint>
#include <string>
#include <system_error>

#include "halvex/os/TreeCopy.h"
#include "os/windows/UniqueHandle.h"
#include "os/windows/Utf16.h"
#include "os/windows/WidePath.h"
#include "os/windows/Win32Error.h"
#include "os/WriteBudget.h"

namespace Halvex::OS {
namespace {

using Windows::ThrowLastError;
using Windows::UniqueHandle;

std::string Printable(const std::wstring& path) { return Windows::ToUtf8(Windows::WithoutLongPrefix(path)); }

void FlushFolder(const std::wstring& folder) {
  WIN32_FIND_DATAW found{};
  HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) ThrowLastError("Cannot list", Printable(folder));
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    const std::wstring path = folder + L"\\" + name;
    // Links and other reparse points are not followed.
    if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) continue;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      FlushFolder(path);
      continue;
    }
    // A read-only file cannot be opened for writing, which flushing asks; the copies made
    // here never are read-only, so nothing of theirs is left unflushed.
    if (found.dwFileAttributes & FILE_ATTRIBUTE_READONLY) continue;
    UniqueHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsValid() || !::FlushFileBuffers(file.Get())) {
      const DWORD error = ::GetLastError();
      ::FindClose(search);
      Windows::ThrowWin32(error, "Cannot flush", Printable(path));
    }
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
}

}  // namespace

void CreateTreeFolder(const std::string& folder) {
  // The flush walks the whole tree here, so nothing needs to be remembered.
  if (!::CreateDirectoryW(Windows::WidePath(folder).c_str(), nullptr)) ThrowLastError("Cannot create", folder);
}

void CopyToNewFile(const std::string& source, const std::string& destination) {
  const std::wstring from = Windows::WidePath(source);
  const std::wstring to = Windows::WidePath(destination);
  // The kernel copy writes the whole file or none of it here, so the write limit is asked for
  // all of it first: a file that does not fit fails as on a full disk, before anything is copied.
  WIN32_FILE_ATTRIBUTE_DATA facts{};
  if (!::GetFileAttributesExW(from.c_str(), GetFileExInfoStandard, &facts))
    ThrowLastError("Cannot copy to '" + destination + "' from", source);
  const size_t size = (static_cast<uint64_t>(facts.nFileSizeHigh) << 32) | facts.nFileSizeLow;
  if (Detail::WritableBytes(size) < size) Windows::ThrowWin32(ERROR_DISK_FULL, "Cannot write", destination);
  if (!::CopyFileExW(from.c_str(), to.c_str(), nullptr, nullptr, nullptr,
                     COPY_FILE_FAIL_IF_EXISTS | COPY_FILE_COPY_SYMLINK)) {
    const DWORD error = ::GetLastError();
    Detail::Unwritten(size);
    Windows::ThrowWin32(error, "Cannot copy to '" + destination + "' from", source);
  }
  const DWORD attributes = ::GetFileAttributesW(to.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
      !::SetFileAttributesW(to.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY)) {
    const DWORD error = ::GetLastError();
    ::DeleteFileW(to.c_str());
    Windows::ThrowWin32(error, "Cannot set the attributes of", destination);
  }
}

void RecordLinkEntry(const std::string&) {}

void FlushToDisk(const std::string& folder) {
  // A separator at the end would double before the pattern, which the \\?\ form takes
  // literally.
  std::wstring start = Windows::WidePath(folder);
  while (start.size() > 3 && (start.back() == L'\\' || start.back() == L'/')) start.pop_back();
  FlushFolder(start);
}

}  // namespace Halvex::OS
