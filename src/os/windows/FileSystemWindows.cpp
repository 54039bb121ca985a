// Windows implementation of the file operations of halvex/os/FileSystem.h.

#include "os/windows/Win32.h"
#include <winioctl.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "halvex/os/FileReplacement.h"
#include "halvex/os/FileSystem.h"
#include "os/FolderEntries.h"
#include "os/TemporaryNames.h"
#include "os/WriteBudget.h"
#include "os/windows/UniqueHandle.h"
#include "os/windows/Utf16.h"
#include "os/windows/WidePath.h"
#include "os/windows/Win32Error.h"

namespace Halvex::OS {
namespace {

using Windows::ThrowLastError;
using Windows::ThrowWin32;
using Windows::ToUtf8;
using Windows::UniqueHandle;

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr int MaximumLinkDepth = 40;

std::string Printable(const std::wstring& path) { return ToUtf8(Windows::WithoutLongPrefix(path)); }

// The entry at the name itself, a link not followed.
UniqueHandle OpenEntry(const std::wstring& path) {
  return UniqueHandle(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

bool IsSymbolicLink(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return false;
  // Other reparse points (cloud placeholders, deduplicated files) are the file itself.
  UniqueHandle entry = OpenEntry(path);
  FILE_ATTRIBUTE_TAG_INFO tag{};
  return entry.IsValid() && ::GetFileInformationByHandleEx(entry.Get(), FileAttributeTagInfo, &tag, sizeof tag) &&
         tag.ReparseTag == IO_REPARSE_TAG_SYMLINK;
}

// The final path of an existing object behind any chain of links.
std::optional<std::wstring> FinalPath(const std::wstring& path) {
  UniqueHandle object(
      ::CreateFileW(path.c_str(), 0, ShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!object.IsValid()) return std::nullopt;
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetFinalPathNameByHandleW(object.Get(), buffer.data(), static_cast<DWORD>(buffer.size()),
                                                     FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return std::nullopt;
    if (length < buffer.size()) {
      buffer.resize(length);
      return buffer;
    }
    buffer.resize(length);  // the size needed, terminator included
  }
}

// The text of a symbolic link as the file system stores it (its substitute name). The
// reparse buffer is read field by field: its layout is fixed, its declaration lives in the
// driver kit only.
std::wstring ReadLinkText(const std::wstring& link, bool& relative) {
  UniqueHandle entry(::CreateFileW(link.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!entry.IsValid()) ThrowLastError("Cannot read link", Printable(link));
  std::vector<unsigned char> data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
  DWORD returned = 0;
  if (!::DeviceIoControl(entry.Get(), FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(),
                         static_cast<DWORD>(data.size()), &returned, nullptr))
    ThrowLastError("Cannot read link", Printable(link));
  auto field16 = [&](size_t offset) {
    uint16_t value = 0;
    if (offset + sizeof value <= returned) std::memcpy(&value, data.data() + offset, sizeof value);
    return value;
  };
  uint32_t tag = 0;
  uint32_t flags = 0;
  constexpr size_t pathBuffer = 20;  // after tag, lengths, the four name fields and flags
  if (returned < pathBuffer) ThrowWin32(ERROR_INVALID_REPARSE_DATA, "Cannot read link", Printable(link));
  std::memcpy(&tag, data.data(), sizeof tag);
  std::memcpy(&flags, data.data() + 16, sizeof flags);
  if (tag != IO_REPARSE_TAG_SYMLINK) ThrowWin32(ERROR_NOT_A_REPARSE_POINT, "Not a symbolic link", Printable(link));
  const size_t offset = field16(8);
  const size_t length = field16(10);
  if (pathBuffer + offset + length > returned || length % 2 != 0)
    ThrowWin32(ERROR_INVALID_REPARSE_DATA, "Cannot read link", Printable(link));
  std::wstring text(length / 2, L'\0');
  std::memcpy(text.data(), data.data() + pathBuffer + offset, length);
  relative = (flags & 1u) != 0;  // SYMLINK_FLAG_RELATIVE
  // Absolute targets are NT paths ("\??\C:\..."); "\\?\" is their Win32 spelling.
  if (!relative && text.rfind(L"\\??\\", 0) == 0) text[1] = L'\\';
  return text;
}

// Follows symbolic links so that the file behind a link is replaced, not the link. A link
// whose target is missing is followed by its text, so the target is created.
std::wstring ResolveLinks(const std::wstring& path, const std::string& original) {
  std::wstring current = path;
  for (int depth = 0; depth < MaximumLinkDepth; ++depth) {
    if (!IsSymbolicLink(current)) return current;
    if (auto final = FinalPath(current)) return *final;
    bool relative = false;
    const std::wstring target = ReadLinkText(current, relative);
    if (relative) {
      const std::wstring folder = Windows::WithoutLongPrefix(Windows::DirectoryPart(current));
      current = Windows::LongPathForm(Windows::FullPath(folder + L"\\" + target));
    } else {
      current = Windows::LongPathForm(target);
    }
  }
  ThrowWin32(ERROR_CANT_RESOLVE_FILENAME, "Too many levels of links", original);
}

std::wstring RandomSuffix(std::string_view kind) { return Windows::ToUtf16(Detail::RandomNameSuffix(kind)); }

bool NameTooLong(DWORD error) { return error == ERROR_FILENAME_EXCED_RANGE || error == ERROR_INVALID_NAME; }

// File systems allow 255 characters in one name.
bool LastNameFits(const std::wstring& path) {
  const auto separator = path.find_last_of(L"\\/");
  return path.size() - (separator == std::wstring::npos ? 0 : separator + 1) <= 255;
}

// The target's name with the suffix, or a short hidden name with it in the same folder when
// the target's own name is close to the limit.
std::wstring NameBeside(const std::wstring& target, const std::wstring& suffix, bool shortForm) {
  if (!shortForm && LastNameFits(target + suffix)) return Windows::LongPathForm(target + suffix);
  return Windows::LongPathForm(Windows::DirectoryPart(target) + L"\\.hx" + suffix);
}

// A new file beside the target that no other file has; it takes the folder's inherited
// permissions, as any new file there would. Removed again unless committed.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::wstring& target) {
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::wstring suffix = RandomSuffix(".tmp-");
      error = Create(NameBeside(target, suffix, false));
      // Some file systems allow shorter names than the usual limit.
      if (NameTooLong(error)) error = Create(NameBeside(target, suffix, true));
      if (error == ERROR_SUCCESS) return;
      if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    committed_ = true;  // nothing of ours to remove
    ThrowWin32(error, "Cannot create a temporary file beside", Printable(target));
  }
  ~TemporaryFile() {
    handle_.Close();
    if (!committed_) ::DeleteFileW(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  HANDLE Handle() const { return handle_.Get(); }
  const std::wstring& Path() const { return path_; }
  void Close() {
    if (!handle_.Close()) ThrowLastError("Cannot close", Printable(path_));
  }
  void Commit() { committed_ = true; }

 private:
  // Creates the file at path; the Windows error, ERROR_SUCCESS when it now exists.
  DWORD Create(std::wstring path) {
    HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return ::GetLastError();
    path_ = std::move(path);
    handle_ = UniqueHandle(handle);
    return ERROR_SUCCESS;
  }

  std::wstring path_;
  UniqueHandle handle_;
  bool committed_ = false;
};

void WriteAll(HANDLE file, std::string_view contents, const std::wstring& path) {
  const char* p = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    // A test's write limit (os/WriteFaults.h) makes the disk full here.
    const DWORD chunk = static_cast<DWORD>(Detail::WritableBytes(std::min<size_t>(left, 1u << 30)));
    if (chunk == 0) ThrowWin32(ERROR_DISK_FULL, "Cannot write", Printable(path));
    DWORD written = 0;
    if (!::WriteFile(file, p, chunk, &written, nullptr)) ThrowLastError("Cannot write", Printable(path));
    if (written == 0) ThrowWin32(ERROR_WRITE_FAULT, "Cannot write", Printable(path));
    p += written;
    left -= written;
  }
}

// A name beside the target that nothing has at the moment, for the old file while
// ReplaceFileW swaps the new one in.
std::wstring UnusedNameBeside(const std::wstring& target) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::wstring suffix = RandomSuffix(".old-");
    for (const std::wstring& name : {NameBeside(target, suffix, false), NameBeside(target, suffix, true)}) {
      if (::GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES) break;  // taken: try another
      const DWORD error = ::GetLastError();
      if (error == ERROR_FILE_NOT_FOUND) return name;
      if (!NameTooLong(error)) ThrowWin32(error, "Cannot choose a name beside", Printable(target));
    }
  }
  ThrowWin32(ERROR_FILE_EXISTS, "Cannot choose a name beside", Printable(target));
}

// The attributes SetFileAttributesW accepts; the others are states of the file system.
constexpr DWORD SettableAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                     FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_TEMPORARY |
                                     FILE_ATTRIBUTE_OFFLINE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Swaps the new file in for an existing one. ReplaceFileW carries the old file's attributes,
// access control list, creation time and alternate streams over to the new one. The old
// file is moved to a backup name rather than deleted in place, so that whichever step fails,
// the old file can still be found under its own name.
void ReplaceExisting(const std::wstring& target, const std::wstring& replacement, DWORD attributes,
                     const std::string& path) {
  // A read-only file could not be replaced; it is read-only again afterwards.
  const bool readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
  if (readOnly && !::SetFileAttributesW(target.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY))
    ThrowLastError("Cannot replace", path);
  const std::wstring backup = UnusedNameBeside(target);
  if (!::ReplaceFileW(target.c_str(), replacement.c_str(), backup.c_str(), 0, nullptr, nullptr)) {
    const DWORD error = ::GetLastError();
    // The old file was renamed to the backup but the new one not moved in: bring it back.
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) ::MoveFileExW(backup.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    if (readOnly) ::SetFileAttributesW(target.c_str(), attributes);
    ThrowWin32(error, "Cannot replace", path);
  }
  // The new contents are in place; neither step below can endanger them.
  ::SetFileAttributesW(backup.c_str(), FILE_ATTRIBUTE_NORMAL);
  ::DeleteFileW(backup.c_str());
  // The old file's attributes once more, read-only included: not every implementation of
  // ReplaceFileW carries them over (Wine's keeps none).
  const DWORD settable = attributes & SettableAttributes;
  ::SetFileAttributesW(target.c_str(), settable == 0 ? FILE_ATTRIBUTE_NORMAL : settable);
}

// The attributes of what the name leads to, links followed.
DWORD FollowedAttributes(const std::wstring& path, const std::string& original) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) ThrowLastError("Cannot read attributes of", original);
  if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return attributes;
  UniqueHandle object(
      ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!object.IsValid()) ThrowLastError("Cannot read attributes of", original);
  FILE_BASIC_INFO info{};
  if (!::GetFileInformationByHandleEx(object.Get(), FileBasicInfo, &info, sizeof info))
    ThrowLastError("Cannot read attributes of", original);
  return info.FileAttributes;
}

// A leftover is another writer's while that writer has it open (an exclusive open fails) and
// for the moment between closing it and moving it into place, which the minute's age covers:
// a writer's last write comes just before it closes the file.
void RemoveIfStale(const std::wstring& path, const WIN32_FIND_DATAW& found) {
  if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) return;
  FILETIME nowTime{};
  ::GetSystemTimeAsFileTime(&nowTime);
  auto ticks = [](const FILETIME& time) {
    return (static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  };
  constexpr uint64_t minute = 60ull * 10'000'000ull;
  const uint64_t written = ticks(found.ftLastWriteTime);
  if (ticks(nowTime) < written || ticks(nowTime) - written < minute) return;
  if (found.dwFileAttributes & FILE_ATTRIBUTE_READONLY) return;  // not one of ours
  // Opened without any sharing, which fails while anyone else has it open, and deleted as the
  // handle closes.
  HANDLE file = ::CreateFileW(path.c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                              FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file != INVALID_HANDLE_VALUE) ::CloseHandle(file);
}

template <class Visit>
void ForEachEntry(const std::wstring& folder, Visit visit) {
  WIN32_FIND_DATAW found{};
  HANDLE search = ::FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                     nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    visit(name, found);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
}

bool IsTemporaryWideName(const std::wstring& name) { return IsTemporaryName(ToUtf8(name)); }

// The target's name when `name` is the long form of a replacement's backup ("<name>.old-" and
// eight letters or digits); empty otherwise.
std::wstring BackedUpName(const std::wstring& name) {
  constexpr size_t randomLength = 8;
  const std::wstring marker = L".old-";
  if (name.size() <= marker.size() + randomLength) return {};
  const size_t markerAt = name.size() - randomLength - marker.size();
  if (name.compare(markerAt, marker.size(), marker) != 0) return {};
  for (size_t i = markerAt + marker.size(); i < name.size(); ++i)
    if (!((name[i] >= L'a' && name[i] <= L'z') || (name[i] >= L'0' && name[i] <= L'9'))) return {};
  if (name.compare(0, markerAt, L".hx") == 0) return {};  // the short form does not name its target
  return name.substr(0, markerAt);
}

// A replacement killed between ReplaceFileW's two renames leaves the old file under its backup
// name and none under its own: the old file goes back. A backup beside its file is removed
// like any leftover.
void SweepBackup(const std::wstring& folder, const std::wstring& name, const WIN32_FIND_DATAW& found) {
  const std::wstring target = BackedUpName(name);
  if (target.empty() || (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) return;
  const std::wstring backup = folder + L"\\" + name;
  const std::wstring original = folder + L"\\" + target;
  if (::GetFileAttributesW(original.c_str()) == INVALID_FILE_ATTRIBUTES && ::GetLastError() == ERROR_FILE_NOT_FOUND) {
    ::MoveFileExW(backup.c_str(), original.c_str(), MOVEFILE_WRITE_THROUGH);  // never over a file made meanwhile
    return;
  }
  RemoveIfStale(backup, found);
}

void RemoveStaleTemporariesOf(const std::wstring& target) {
  const std::wstring folder = Windows::DirectoryPart(target);
  const auto separator = target.find_last_of(L"\\/");
  const std::wstring own = target.substr(separator == std::wstring::npos ? 0 : separator + 1) + L".tmp-";
  const std::wstring ownBackup = target.substr(separator == std::wstring::npos ? 0 : separator + 1);
  ForEachEntry(folder, [&](const std::wstring& name, const WIN32_FIND_DATAW& found) {
    if (_wcsicmp(BackedUpName(name).c_str(), ownBackup.c_str()) == 0) SweepBackup(folder, name, found);
    if (!IsTemporaryWideName(name)) return;
    const bool mine = name.size() == own.size() + 8 && _wcsnicmp(name.c_str(), own.c_str(), own.size()) == 0;
    const bool shortForm = name.size() == 16 && name.compare(0, 8, L".hx.tmp-") == 0;
    if (mine || shortForm) RemoveIfStale(folder + L"\\" + name, found);
  });
}

void SweepFolder(const std::wstring& folder, bool recursive, int depth) {
  std::vector<std::wstring> subfolders;
  ForEachEntry(folder, [&](const std::wstring& name, const WIN32_FIND_DATAW& found) {
    const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                          !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
    if (isFolder) {
      if (recursive) subfolders.push_back(folder + L"\\" + name);
    } else if (IsTemporaryWideName(name)) {
      RemoveIfStale(folder + L"\\" + name, found);
    } else {
      SweepBackup(folder, name, found);
    }
  });
  if (depth >= 64) return;
  for (const std::wstring& subfolder : subfolders) SweepFolder(subfolder, recursive, depth + 1);
}

}  // namespace

struct FileReplacement::State {
  std::string original;  // as the caller named it, for messages
  std::string target;    // UTF-8, links followed
  std::wstring wideTarget;
  std::string path;
  std::optional<TemporaryFile> temporary;
  bool overwrite = true;
  bool follow = true;
  DWORD existing = INVALID_FILE_ATTRIBUTES;
  std::optional<DWORD> sourceAttributes;
  std::optional<FILETIME> sourceAccessed;
  std::optional<FILETIME> sourceWritten;
  bool ownerWritable = false;
  bool flush = true;
  bool synced = false;
  bool committed = false;

  void Check() const {
    if (committed || !temporary) ThrowWin32(ERROR_INVALID_HANDLE, "Cannot write closed file", path);
  }
};

FileReplacement::FileReplacement(const std::string& target, ReplacementOptions options)
    : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.original = target;
  s.overwrite = options.overwrite;
  s.follow = options.links == LinkAtTarget::Follow;
  s.ownerWritable = options.ownerWritable;
  s.flush = options.flush;
  if (!options.permissionsFrom.empty()) {
    const DWORD attributes = FollowedAttributes(Windows::WidePath(options.permissionsFrom), options.permissionsFrom);
    s.sourceAttributes = attributes;
    WIN32_FILE_ATTRIBUTE_DATA facts{};
    if (options.keepTimes && ::GetFileAttributesExW(Windows::WidePath(options.permissionsFrom).c_str(),
                                                    GetFileExInfoStandard, &facts)) {
      s.sourceAccessed = facts.ftLastAccessTime;
      s.sourceWritten = facts.ftLastWriteTime;
    }
  }
  s.wideTarget = s.follow ? ResolveLinks(Windows::WidePath(target), target) : Windows::WidePath(target);
  s.target = Printable(s.wideTarget);

  const DWORD existing = ::GetFileAttributesW(s.wideTarget.c_str());
  if (existing != INVALID_FILE_ATTRIBUTES) {
    if (!s.follow && (existing & FILE_ATTRIBUTE_REPARSE_POINT) && IsSymbolicLink(s.wideTarget)) {
      // The link itself is replaced: it has nothing to hand on, and a link to a folder is
      // replaced like any other.
      if (!s.overwrite)
        throw std::system_error(std::make_error_code(std::errc::file_exists), "Cannot create '" + target + "'");
    } else {
      if (existing & FILE_ATTRIBUTE_DIRECTORY)
        throw std::system_error(std::make_error_code(std::errc::is_a_directory), "Cannot replace '" + target + "'");
      if (!s.overwrite)
        throw std::system_error(std::make_error_code(std::errc::file_exists), "Cannot create '" + target + "'");
      s.existing = existing;
    }
  }
  if (s.flush) RemoveStaleTemporariesOf(s.wideTarget);
  s.temporary.emplace(s.wideTarget);
  s.path = Printable(s.temporary->Path());
}

FileReplacement::~FileReplacement() = default;  // the temporary removes itself unless committed
FileReplacement::FileReplacement(FileReplacement&&) noexcept = default;
FileReplacement& FileReplacement::operator=(FileReplacement&&) noexcept = default;

const std::string& FileReplacement::Target() const { return state_->target; }
const std::string& FileReplacement::Path() const { return state_->committed ? state_->target : state_->path; }

void FileReplacement::Write(const void* data, size_t size) {
  state_->Check();
  state_->synced = false;
  WriteAll(state_->temporary->Handle(), std::string_view(static_cast<const char*>(data), size),
           state_->temporary->Path());
}

size_t FileReplacement::Read(void* buffer, size_t size) {
  state_->Check();
  const DWORD chunk = static_cast<DWORD>(std::min<size_t>(size, 1u << 30));
  DWORD read = 0;
  if (!::ReadFile(state_->temporary->Handle(), buffer, chunk, &read, nullptr)) {
    const DWORD error = ::GetLastError();
    if (error == ERROR_HANDLE_EOF) return 0;
    ThrowWin32(error, "Cannot read", state_->path);
  }
  return read;
}

int64_t FileReplacement::Seek(int64_t offset, SeekOrigin origin) {
  state_->Check();
  const DWORD method = origin == SeekOrigin::Begin ? FILE_BEGIN : origin == SeekOrigin::Current ? FILE_CURRENT : FILE_END;
  LARGE_INTEGER distance{};
  distance.QuadPart = offset;
  LARGE_INTEGER position{};
  if (!::SetFilePointerEx(state_->temporary->Handle(), distance, &position, method))
    ThrowLastError("Cannot seek in", state_->path);
  return position.QuadPart;
}

int64_t FileReplacement::Length() const {
  state_->Check();
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(state_->temporary->Handle(), &size)) ThrowLastError("Cannot measure", state_->path);
  return size.QuadPart;
}

void FileReplacement::WriteContentsOf(const std::string& source) {
  state_->Check();
  state_->synced = false;
  // A symbolic link is not followed; other reparse points (cloud placeholders, deduplicated
  // files) are the file itself and are read.
  const std::wstring wide = Windows::WidePath(source);
  if (IsSymbolicLink(wide)) ThrowWin32(ERROR_INVALID_PARAMETER, "Not a plain file:", source);
  UniqueHandle from(::CreateFileW(wide.c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!from.IsValid()) ThrowLastError("Cannot open", source);
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileInformationByHandle(from.Get(), &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    ThrowWin32(ERROR_INVALID_PARAMETER, "Not a plain file:", source);
  std::vector<char> buffer(1 << 20);
  for (;;) {
    DWORD read = 0;
    if (!::ReadFile(from.Get(), buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr))
      ThrowLastError("Cannot read", source);
    if (read == 0) return;
    WriteAll(state_->temporary->Handle(), std::string_view(buffer.data(), read), state_->temporary->Path());
  }
}

void FileReplacement::Sync() {
  State& s = *state_;
  s.Check();
  // The attributes and the access list come with ReplaceFileW at the commit; the times are
  // set last, after every write.
  if (s.sourceWritten && !::SetFileTime(s.temporary->Handle(), nullptr, &*s.sourceAccessed, &*s.sourceWritten))
    ThrowLastError("Cannot set the times of", s.path);
  if (s.flush && !::FlushFileBuffers(s.temporary->Handle())) ThrowLastError("Cannot flush", s.path);
  s.synced = true;
}

void FileReplacement::Commit() {
  State& s = *state_;
  s.Check();
  if (!s.synced) Sync();
  // An open file cannot be moved over another; the sweep's minute of grace covers the moment
  // between closing and moving.
  s.temporary->Close();
  const std::wstring& from = s.temporary->Path();
  if (s.existing != INVALID_FILE_ATTRIBUTES && !s.sourceAttributes) {
    ReplaceExisting(s.wideTarget, from, s.existing, s.original);
  } else {
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the name was taken meanwhile.
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (s.overwrite ? MOVEFILE_REPLACE_EXISTING : 0);
    if (!::MoveFileExW(from.c_str(), s.wideTarget.c_str(), flags)) {
      const DWORD error = ::GetLastError();
      if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        throw std::system_error(std::make_error_code(std::errc::file_exists), "Cannot create '" + s.original + "'");
      ThrowWin32(error, "Cannot replace", s.original);
    }
  }
  s.temporary->Commit();
  s.committed = true;
  if (s.sourceAttributes) {
    // A copy takes the source's attributes, as a Windows copy does.
    DWORD settable = *s.sourceAttributes & SettableAttributes;
    if (s.ownerWritable) settable &= ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
    ::SetFileAttributesW(s.wideTarget.c_str(), settable == 0 ? FILE_ATTRIBUTE_NORMAL : settable);
  }
}

// A replacement here is written through as it is made (MOVEFILE_WRITE_THROUGH, ReplaceFileW):
// there is no folder flush for a batch to gather.
FolderFlushBatch::FolderFlushBatch() = default;
FolderFlushBatch::~FolderFlushBatch() = default;

void ReplaceFileContents(const std::string& path, std::string_view contents) {
  FileReplacement file(path);
  file.Write(contents.data(), contents.size());
  file.Commit();
}

void CopyFileContents(const std::string& source, const std::string& destination, bool overwrite) {
  const DWORD sourceAttributes = FollowedAttributes(Windows::WidePath(source), source);
  if (sourceAttributes & FILE_ATTRIBUTE_DIRECTORY)
    throw std::system_error(std::make_error_code(std::errc::is_a_directory), "Cannot copy '" + source + "'");
  const std::string contents = ReadFileContents(source);
  ReplacementOptions options;
  options.overwrite = overwrite;
  options.permissionsFrom = source;
  FileReplacement file(destination, options);
  file.Write(contents.data(), contents.size());
  file.Commit();
}

void RemoveStaleTemporaries(const std::string& folder, bool recursive) {
  std::wstring start = Windows::WidePath(folder);
  while (start.size() > 1 && (start.back() == L'\\' || start.back() == L'/')) start.pop_back();
  SweepFolder(start, recursive, 0);
}

namespace {

// The whole file into `contents`; the error of an open that failed (ERROR_SUCCESS once read).
// A failed read throws.
DWORD ReadWhole(const std::string& path, std::string& contents) {
  UniqueHandle file(::CreateFileW(Windows::WidePath(path).c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file.IsValid()) return ::GetLastError();
  // Sized from the file's length so a plain file is read straight into the result; devices
  // and pipes that report no length grow as they are read.
  LARGE_INTEGER size{};
  const size_t capacity = ::GetFileSizeEx(file.Get(), &size) && size.QuadPart >= 0
                              ? static_cast<size_t>(size.QuadPart) + 1
                              : 65536;
  std::string data;
  size_t used = 0;
  for (;;) {
    if (used == data.size()) data.resize(std::max(capacity, data.size() * 2));
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(data.size() - used, 1u << 30));
    DWORD read = 0;
    if (!::ReadFile(file.Get(), data.data() + used, chunk, &read, nullptr)) {
      const DWORD error = ::GetLastError();
      if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) break;  // the writer is done
      ThrowWin32(error, "Cannot read", path);
    }
    if (read == 0) break;
    used += read;
  }
  data.resize(used);
  contents = std::move(data);
  return ERROR_SUCCESS;
}

}  // namespace

std::string ReadFileContents(const std::string& path) {
  std::string contents;
  if (const DWORD error = ReadWhole(path, contents); error != ERROR_SUCCESS) ThrowWin32(error, "Cannot open", path);
  return contents;
}

bool ReadFileIfPresent(const std::string& path, std::string& contents) {
  contents.clear();
  const DWORD error = ReadWhole(path, contents);
  if (error == ERROR_SUCCESS) return true;
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return false;
  ThrowWin32(error, "Cannot open", path);
}

uint32_t GetAttributes(const std::string& path) {
  // Only what the interface speaks of (and System, which a caller may hand back): the
  // archive bit and the file system's states (compressed, sparse, indexed, a link's reparse
  // bit) would make a plain writable file read as something other than Normal.
  constexpr DWORD reported = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                             FILE_ATTRIBUTE_DIRECTORY;
  const DWORD attributes = FollowedAttributes(Windows::WidePath(path), path) & reported;
  // FILE_ATTRIBUTE_NORMAL stands alone.
  return attributes == 0 ? static_cast<uint32_t>(Normal) : static_cast<uint32_t>(attributes);
}

void SetAttributes(const std::string& path, uint32_t attributes) {
  const std::wstring wide = Windows::WidePath(path);
  FollowedAttributes(wide, path);  // the same error as reading when the name is missing
  // SetFileAttributesW would change a link's own attributes; the object behind it is meant.
  const std::wstring object = ResolveLinks(wide, path);
  DWORD value = attributes & SettableAttributes;
  if (value != FILE_ATTRIBUTE_NORMAL) value &= ~static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL);
  if (value == 0) value = FILE_ATTRIBUTE_NORMAL;
  if (!::SetFileAttributesW(object.c_str(), value)) ThrowLastError("Cannot set attributes of", path);
}

bool IsLinkEntry(const std::string& path) {
  const std::wstring wide = Windows::WidePath(path);
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return false;
  // Symbolic links and junctions are name surrogates; cloud placeholders and deduplicated files
  // are reparse points that are the file itself.
  UniqueHandle entry = OpenEntry(wide);
  FILE_ATTRIBUTE_TAG_INFO tag{};
  if (!entry.IsValid() || !::GetFileInformationByHandleEx(entry.Get(), FileAttributeTagInfo, &tag, sizeof tag))
    return true;  // unreadable: taken for a link, so that nothing behind it is touched
  return IsReparseTagNameSurrogate(tag.ReparseTag);
}

namespace Detail {

std::vector<FolderEntry> ListFolder(const std::string& path) {
  std::wstring pattern = Windows::WidePath(path);
  if (pattern.empty() || (pattern.back() != L'\\' && pattern.back() != L'/')) pattern += L'\\';
  pattern += L'*';
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAW found{};
  HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                     FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    // A drive's root has no "." entry, so an empty one finds nothing at all.
    if (error == ERROR_FILE_NOT_FOUND) return entries;
    ThrowWin32(error, "Cannot read folder", path);
  }
  const std::wstring folder = pattern.substr(0, pattern.size() - 1);
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    FolderEntry entry;
    entry.name = ToUtf8(name);
    DWORD attributes = found.dwFileAttributes;
    entry.isLink = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    if (entry.isLink) {
      // What the link leads to; a dangling link is neither file nor folder.
      UniqueHandle object(::CreateFileW((folder + name).c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
      FILE_BASIC_INFO info{};
      attributes = object.IsValid() && ::GetFileInformationByHandleEx(object.Get(), FileBasicInfo, &info, sizeof info)
                       ? info.FileAttributes
                       : INVALID_FILE_ATTRIBUTES;
    }
    if (attributes != INVALID_FILE_ATTRIBUTES) {
      entry.isFolder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
      entry.isFile = !entry.isFolder && !(attributes & FILE_ATTRIBUTE_DEVICE);
    }
    entries.push_back(std::move(entry));
  } while (::FindNextFileW(search, &found));
  const DWORD error = ::GetLastError();
  ::FindClose(search);
  if (error != ERROR_NO_MORE_FILES) ThrowWin32(error, "Cannot read folder", path);
  return entries;
}

}  // namespace Detail

}  // namespace Halvex::OS
