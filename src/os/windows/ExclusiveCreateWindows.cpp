// Windows implementation of halvex/os/ExclusiveCreate.h: CREATE_NEW with
// FILE_FLAG_OPEN_REPARSE_POINT and CreateDirectoryW, which fail atomically on an existing
// name (a link included, dangling or not), so no test-then-create window exists. "Only the
// owner" is a protected access control list that allows the current user alone.

#include "os/windows/Win32.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "halvex/os/ExclusiveCreate.h"
#include "halvex/os/PathSeparator.h"
#include "os/windows/UniqueHandle.h"
#include "os/windows/WidePath.h"
#include "os/WriteBudget.h"
#include "os/windows/Win32Error.h"

namespace Halvex::OS {
namespace {

using Windows::ThrowLastError;
using Windows::ThrowWin32;

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE Native(intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// A security descriptor whose list allows full access to the user this thread acts for and
// inherits nothing from the parent folder. For folders the entry is inherited by what is
// created inside, so their contents stay the owner's too. Not copyable: the attributes
// point into the object.
class OwnerOnlySecurity {
 public:
  OwnerOnlySecurity(bool folder, const std::string& path) {
    DWORD size = 0;
    ::GetTokenInformation(::GetCurrentThreadEffectiveToken(), TokenUser, nullptr, 0, &size);
    if (size == 0) ThrowLastError("Cannot read the current user for", path);
    user_.resize(size);
    if (!::GetTokenInformation(::GetCurrentThreadEffectiveToken(), TokenUser, user_.data(), size, &size))
      ThrowLastError("Cannot read the current user for", path);
    PSID sid = reinterpret_cast<TOKEN_USER*>(user_.data())->User.Sid;

    const DWORD aclSize = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + ::GetLengthSid(sid);
    acl_.resize((aclSize + sizeof(DWORD) - 1) / sizeof(DWORD));
    PACL acl = reinterpret_cast<PACL>(acl_.data());
    const DWORD inheritance = folder ? (OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE) : 0;
    if (!::InitializeAcl(acl, static_cast<DWORD>(acl_.size() * sizeof(DWORD)), ACL_REVISION) ||
        !::AddAccessAllowedAceEx(acl, ACL_REVISION, inheritance, FILE_ALL_ACCESS, sid) ||
        !::InitializeSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION) ||
        !::SetSecurityDescriptorDacl(&descriptor_, TRUE, acl, FALSE) ||
        !::SetSecurityDescriptorControl(&descriptor_, SE_DACL_PROTECTED, SE_DACL_PROTECTED))
      ThrowLastError("Cannot build the permissions for", path);
    attributes_.nLength = sizeof attributes_;
    attributes_.lpSecurityDescriptor = &descriptor_;
    attributes_.bInheritHandle = FALSE;  // not handed to child processes
  }
  OwnerOnlySecurity(const OwnerOnlySecurity&) = delete;
  OwnerOnlySecurity& operator=(const OwnerOnlySecurity&) = delete;

  SECURITY_ATTRIBUTES* Attributes() { return &attributes_; }

 private:
  std::vector<unsigned char> user_;
  std::vector<DWORD> acl_;  // DWORD elements keep the list aligned
  SECURITY_DESCRIPTOR descriptor_{};
  SECURITY_ATTRIBUTES attributes_{};
};

enum class EntryKind { Missing, Folder, Other };

// What the name leads to, links followed: a link to a folder counts as a folder, a dangling
// link as something else.
EntryKind KindOf(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return EntryKind::Missing;
  if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? EntryKind::Folder : EntryKind::Other;
  Windows::UniqueHandle object(
      ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!object.IsValid() || !::GetFileInformationByHandle(object.Get(), &info)) return EntryKind::Other;
  return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? EntryKind::Folder : EntryKind::Other;
}

bool IsDriveAt(std::string_view path, size_t at) {
  return path.size() >= at + 2 && path[at + 1] == ':' &&
         ((path[at] >= 'A' && path[at] <= 'Z') || (path[at] >= 'a' && path[at] <= 'z'));
}

// The length of the part of a path that names no folder to create: "C:\", "\\server\share\",
// "\\?\C:\", "\\?\UNC\server\share\", "\" or nothing.
size_t RootLength(std::string_view path) {
  size_t start = 0;
  bool unc = false;
  if (path.size() >= 4 && IsPathSeparator(path[0]) && IsPathSeparator(path[1]) && (path[2] == '?' || path[2] == '.') &&
      IsPathSeparator(path[3])) {
    start = 4;
    const std::string_view rest = path.substr(4);
    if (rest.size() >= 4 && (rest[0] == 'U' || rest[0] == 'u') && (rest[1] == 'N' || rest[1] == 'n') &&
        (rest[2] == 'C' || rest[2] == 'c') && IsPathSeparator(rest[3])) {
      start = 8;
      unc = true;
    }
  } else if (path.size() >= 2 && IsPathSeparator(path[0]) && IsPathSeparator(path[1])) {
    start = 2;
    unc = true;
  }
  if (unc) {
    // Server and share.
    size_t end = start;
    for (int part = 0; part < 2 && end < path.size(); ++part) {
      while (end < path.size() && !IsPathSeparator(path[end])) ++end;
      if (end < path.size()) ++end;
    }
    return end;
  }
  if (IsDriveAt(path, start)) return start + (path.size() > start + 2 && IsPathSeparator(path[start + 2]) ? 3 : 2);
  if (start == 0 && !path.empty() && IsPathSeparator(path[0])) return 1;
  return start;
}

}  // namespace

size_t ExclusiveFile::Read(void* buffer, size_t count) {
  if (!IsOpen()) ThrowWin32(ERROR_INVALID_HANDLE, "Cannot read closed file", path_);
  const DWORD chunk = static_cast<DWORD>(std::min<size_t>(count, 1u << 30));
  DWORD read = 0;
  if (!::ReadFile(Native(handle_.Get()), buffer, chunk, &read, nullptr)) {
    const DWORD error = ::GetLastError();
    if (error == ERROR_HANDLE_EOF) return 0;
    ThrowWin32(error, "Cannot read", path_);
  }
  return read;
}

void ExclusiveFile::Write(const void* data, size_t count) {
  if (!IsOpen()) ThrowWin32(ERROR_INVALID_HANDLE, "Cannot write closed file", path_);
  const char* p = static_cast<const char*>(data);
  while (count > 0) {
    // A test's write limit (os/WriteFaults.h) makes the disk full here.
    const DWORD chunk = static_cast<DWORD>(Detail::WritableBytes(std::min<size_t>(count, 1u << 30)));
    if (chunk == 0) ThrowWin32(ERROR_DISK_FULL, "Cannot write", path_);
    DWORD written = 0;
    if (!::WriteFile(Native(handle_.Get()), p, chunk, &written, nullptr)) ThrowLastError("Cannot write", path_);
    if (written == 0) ThrowWin32(ERROR_WRITE_FAULT, "Cannot write", path_);
    p += written;
    count -= written;
  }
}

int64_t ExclusiveFile::Seek(int64_t offset, SeekOrigin origin) {
  if (!IsOpen()) ThrowWin32(ERROR_INVALID_HANDLE, "Cannot seek in closed file", path_);
  const DWORD method = origin == SeekOrigin::Begin ? FILE_BEGIN : origin == SeekOrigin::Current ? FILE_CURRENT : FILE_END;
  LARGE_INTEGER distance{};
  distance.QuadPart = offset;
  LARGE_INTEGER position{};
  if (!::SetFilePointerEx(Native(handle_.Get()), distance, &position, method)) ThrowLastError("Cannot seek in", path_);
  return position.QuadPart;
}

int64_t ExclusiveFile::Length() const {
  if (!IsOpen()) ThrowWin32(ERROR_INVALID_HANDLE, "Cannot measure closed file", path_);
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(Native(handle_.Get()), &size)) ThrowLastError("Cannot measure", path_);
  return size.QuadPart;
}

void ExclusiveFile::Flush() {
  if (!IsOpen()) ThrowWin32(ERROR_INVALID_HANDLE, "Cannot flush closed file", path_);
  if (!::FlushFileBuffers(Native(handle_.Get()))) ThrowLastError("Cannot flush", path_);
}

ExclusiveFile CreateFileExclusive(const std::string& path) {
  const std::wstring wide = Windows::WidePath(path);
  OwnerOnlySecurity security(false, path);
  // Without FILE_FLAG_OPEN_REPARSE_POINT a dangling link at the name would be followed and
  // its target created.
  HANDLE handle = ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll, security.Attributes(), CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) ThrowLastError("Cannot create", path);
  return ExclusiveFile(reinterpret_cast<intptr_t>(handle), path);
}

bool CreateDirectoryExclusive(const std::string& path) {
  const std::wstring wide = Windows::WidePath(path);
  // A link at the name, even a dangling one, is something that has the name.
  if (::GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
  OwnerOnlySecurity security(true, path);
  if (!::CreateDirectoryW(wide.c_str(), security.Attributes())) {
    const DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return false;
    ThrowWin32(error, "Cannot create folder", path);
  }
  // A link planted between the check and the creation is not the new folder; the name was
  // taken.
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
      (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    return false;
  return true;
}

void CreateDirectories(const std::string& path) {
  const size_t root = RootLength(path);
  std::string trimmed = path;
  while (trimmed.size() > std::max<size_t>(root, 1) && IsPathSeparator(trimmed.back())) trimmed.pop_back();
  if (trimmed.empty()) return;
  const std::wstring wide = Windows::WidePath(trimmed);
  switch (KindOf(wide)) {
    case EntryKind::Folder:
      return;
    case EntryKind::Other:
      throw std::system_error(std::make_error_code(std::errc::not_a_directory), "Not a folder '" + trimmed + "'");
    case EntryKind::Missing:
      break;
  }
  size_t separator = trimmed.size();
  while (separator > 0 && !IsPathSeparator(trimmed[separator - 1])) --separator;
  if (separator > root) CreateDirectories(trimmed.substr(0, separator - 1));
  OwnerOnlySecurity security(true, trimmed);
  if (!::CreateDirectoryW(wide.c_str(), security.Attributes())) {
    // Someone else may have created it in between; a folder is all that is asked for.
    const DWORD error = ::GetLastError();
    if ((error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) && KindOf(wide) == EntryKind::Folder) return;
    ThrowWin32(error, "Cannot create folder", trimmed);
  }
}

bool EntryExists(const std::string& path) {
  std::wstring wide;
  try {
    wide = Windows::WidePath(path);
  } catch (const std::system_error&) {
    return false;  // not valid UTF-8: no entry can have this name
  }
  // GetFileAttributesW reports a link's own attributes, so a dangling link counts.
  return ::GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace Halvex::OS
