#include "halvex/tools/io/LongPathUtils.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "halvex/os/FileSystem.h"
#include "halvex/os/PathSeparator.h"
#include "os/FolderEntries.h"
#include "halvex/tools/io/WildcardMatch.h"
#include "halvex/os/Utf8Path.h"

namespace fs = std::filesystem;

namespace Halvex::Tools {
namespace {

// Run before a path reaches the file system. A NUL inside the text would end it early in system
// calls that take C strings, so the operation would hit a different, shorter path.
void RequirePath(std::string_view path, const char* operation) {
  if (path.empty()) throw std::invalid_argument(std::string(operation) + ": the path is empty");
  if (path.find('\0') != std::string_view::npos) {
    throw std::invalid_argument(std::string(operation) + ": the path holds a NUL character");
  }
}

[[noreturn]] void Fail(const char* operation, const std::string& path, std::errc error) {
  throw fs::filesystem_error(operation, OS::PathFromUtf8(path), std::make_error_code(error));
}

[[noreturn]] void Fail(const char* operation, const std::string& path, const std::string& other, std::errc error) {
  throw fs::filesystem_error(operation, OS::PathFromUtf8(path), OS::PathFromUtf8(other), std::make_error_code(error));
}

// The std::filesystem form of a UTF-8 path. Where the separator is '\\' the platform is Windows: a path the
// classic calls would cut off at 260 characters is made absolute and given the \\?\ prefix,
// which lifts the limit.
fs::path FsPath(const std::string& path) {
  fs::path result = OS::PathFromUtf8(path);
  if constexpr (OS::PathSeparator == '\\') {
    constexpr std::size_t classicLimit = 248;  // CreateDirectoryW's, the lowest
    const auto& native = result.native();
    const bool prefixed = native.size() >= 4 && native[0] == '\\' && native[1] == '\\' &&
                          (native[2] == '?' || native[2] == '.') && native[3] == '\\';
    if (native.size() >= classicLimit && !prefixed) {
      // The prefix also switches off Windows' own path parsing, so relative parts, "." and "..",
      // and forward slashes have to be resolved before it is added.
      fs::path full = fs::absolute(result).lexically_normal();
      full.make_preferred();
      const auto& text = full.native();
      // A network path needs its own form: \\server\share\x becomes \\?\UNC\server\share\x, which
      // is why the two leading backslashes are cut off.
      if (text.size() >= 2 && text[0] == '\\' && text[1] == '\\') {
        fs::path unc(R"(\\?\UNC\)");
        unc += text.substr(2);
        return unc;
      }
      fs::path prefixedPath(R"(\\?\)");
      prefixedPath += full;
      return prefixedPath;
    }
  }
  return result;
}


// The folder's entries; a refusal is reported as the file system errors of this interface.
std::vector<OS::Detail::FolderEntry> ReadFolder(const std::string& path, const char* operation) {
  try {
    return OS::Detail::ListFolder(path);
  } catch (const std::system_error& error) {
    // The error code is kept, so callers can still tell a missing folder from a denied one; the
    // operation and the path are added.
    throw fs::filesystem_error(operation, FsPath(path), error.code());
  }
}

// Removes a file or a link itself; a read-only file goes too, as it would on POSIX, where
// only the folder's permissions count.
void RemoveEntry(const std::string& path) {
  std::error_code error;
  // remove returns false without an error when nothing was there, and that counts as done: the
  // entry is gone either way.
  if (fs::remove(FsPath(path), error) || !error) return;
  // The second attempt gets its own error variable, so that the exception below still carries the
  // reason the first attempt failed.
  std::error_code ignored;
  if (OS::GetAttributes(path) & OS::ReadOnly) {
    OS::SetAttributes(path, OS::GetAttributes(path) & ~static_cast<uint32_t>(OS::ReadOnly));
    if (fs::remove(FsPath(path), ignored)) return;
  }
  throw fs::filesystem_error("Directory::Delete", FsPath(path), error);
}

// Deletes a folder and everything in it. Links inside are removed themselves, never followed.
void RemoveTree(const std::string& path) {
  // ReadFolder returns the complete list before the loop starts, so deleting entries cannot
  // disturb the enumeration.
  for (const OS::Detail::FolderEntry& entry : ReadFolder(path, "Directory::Delete")) {
    const std::string child = LongPathUtils::Path::Combine(path, entry.name);
    // The link test matters: descending into a linked folder would delete files outside this tree.
    if (entry.isFolder && !entry.isLink) {
      RemoveTree(child);
    } else {
      RemoveEntry(child);
    }
  }
  // Comes last because remove only takes an empty folder. An exception on the way leaves the tree
  // partly deleted.
  fs::remove(FsPath(path));
}

enum class EntryKind { Files, Directories };

std::vector<std::string> List(const std::string& path, const std::string_view* pattern, EntryKind kind,
                              const char* operation) {
  RequirePath(path, operation);
  std::error_code ec;
  const fs::path folder = FsPath(path);
  if (!fs::is_directory(folder, ec)) Fail(operation, path, std::errc::no_such_file_or_directory);
  std::vector<std::string> names;
  for (OS::Detail::FolderEntry& entry : ReadFolder(path, operation)) {
    const bool wanted = kind == EntryKind::Files ? entry.isFile : entry.isFolder;
    if (!wanted) continue;
    if (pattern != nullptr && !WildcardMatch(*pattern, entry.name)) continue;
    names.push_back(std::move(entry.name));
  }
  std::sort(names.begin(), names.end());
  std::vector<std::string> paths;
  paths.reserve(names.size());
  for (const std::string& name : names) paths.push_back(LongPathUtils::Path::Combine(path, name));
  return paths;
}

std::size_t LastSeparator(std::string_view path) {
  // The index runs one ahead of the character it tests, so the unsigned counter stops at 0 instead
  // of wrapping around; an empty path falls straight through to npos.
  for (std::size_t i = path.size(); i > 0; --i) {
    if (OS::IsPathSeparator(path[i - 1])) return i - 1;
  }
  return std::string_view::npos;
}

// The length of the path's root: "/" or, on Windows, also "C:\\" and "C:" (which Windows
// calls rooted too); 0 for a relative path.
std::size_t RootLength(std::string_view path) {
  if constexpr (OS::PathSeparator == '\\') {
    const bool drive = path.size() >= 2 && path[1] == ':' &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    // "C:\\a" gives 3 and "C:a" gives 2, so the separator belongs to the root when there is one.
    if (drive) return path.size() > 2 && OS::IsPathSeparator(path[2]) ? 3 : 2;
  }
  return !path.empty() && OS::IsPathSeparator(path.front()) ? 1 : 0;
}

// Where the file name starts: after the last separator and after the root.
std::size_t NameStart(std::string_view path) {
  const std::size_t separator = LastSeparator(path);
  // The root matters where no separator marks its end: on Windows "C:a" has none, which would give
  // 0, but the root length 2 makes the name "a".
  return std::max(separator == std::string_view::npos ? 0 : separator + 1, RootLength(path));
}

// Position of the extension's dot in the file name part, or npos.
std::size_t ExtensionDot(std::string_view path) {
  const std::size_t nameStart = NameStart(path);
  const std::size_t dot = path.rfind('.');
  // A dot in a folder name does not count: in "a.b/c" the last dot is at 1 while the name starts
  // at 4.
  if (dot == std::string_view::npos || dot < nameStart) return std::string_view::npos;
  return dot;
}

}  // namespace

// ---- Directory ---------------------------------------------------------------------------

bool LongPathUtils::Directory::Exists(const std::string& path) {
  // A path that cannot name anything is answered with false here, where the other operations
  // throw. Errors from the query end up as false too.
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  std::error_code ec;
  return fs::is_directory(FsPath(path), ec);
}

void LongPathUtils::Directory::CreateDirectory(const std::string& path) {
  RequirePath(path, "Directory::CreateDirectory");
  std::error_code ec;
  // An existing folder is a success, and so is a link to one, because is_directory follows links.
  if (fs::is_directory(FsPath(path), ec)) return;
  // symlink_status looks at the entry itself, so a link whose target is gone also counts as taking
  // the name.
  if (fs::exists(fs::symlink_status(FsPath(path), ec))) Fail("Directory::CreateDirectory", path, std::errc::file_exists);
  // Creates missing parent folders as well, and throws its own error if one cannot be made.
  fs::create_directories(FsPath(path));
}

std::vector<std::string> LongPathUtils::Directory::GetFiles(const std::string& path) {
  return List(path, nullptr, EntryKind::Files, "Directory::GetFiles");
}

std::vector<std::string> LongPathUtils::Directory::GetFiles(const std::string& path, std::string_view pattern) {
  // An empty pattern is not the same as no pattern: it matches no name, so the list comes back
  // empty.
  return List(path, &pattern, EntryKind::Files, "Directory::GetFiles");
}

std::vector<std::string> LongPathUtils::Directory::GetDirectories(const std::string& path) {
  return List(path, nullptr, EntryKind::Directories, "Directory::GetDirectories");
}

std::vector<std::string> LongPathUtils::Directory::GetDirectories(const std::string& path, std::string_view pattern) {
  return List(path, &pattern, EntryKind::Directories, "Directory::GetDirectories");
}

void LongPathUtils::Directory::Delete(const std::string& path) { Delete(path, false); }

void LongPathUtils::Directory::Delete(const std::string& path, bool recursive) {
  RequirePath(path, "Directory::Delete");
  std::error_code ec;
  // The status of the entry itself, not of a link's target, decides which case below applies.
  const fs::file_status own = fs::symlink_status(FsPath(path), ec);
  if (fs::is_symlink(own)) {
    // Only a link to a folder is accepted; one to a file or to nothing is refused. The link goes
    // and its target stays, even when `recursive` is set.
    if (!fs::is_directory(FsPath(path), ec)) Fail("Directory::Delete", path, std::errc::not_a_directory);
    fs::remove(FsPath(path));
    return;
  }
  if (!fs::exists(own)) Fail("Directory::Delete", path, std::errc::no_such_file_or_directory);
  if (!fs::is_directory(own)) Fail("Directory::Delete", path, std::errc::not_a_directory);
  if (recursive) {
    RemoveTree(path);
  } else {
    // Throws if the folder still has content, so nothing inside is lost without `recursive`.
    fs::remove(FsPath(path));
  }
}

// ---- File --------------------------------------------------------------------------------

bool LongPathUtils::File::Exists(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  std::error_code ec;
  // Links are followed, so a link to a file counts; folders and devices do not.
  return fs::is_regular_file(FsPath(path), ec);
}

void LongPathUtils::File::Copy(const std::string& source, const std::string& destination, bool overwrite) {
  constexpr const char* operation = "File::Copy";
  RequirePath(source, operation);
  RequirePath(destination, operation);
  std::error_code ec;
  if (!fs::is_regular_file(FsPath(source), ec)) Fail(operation, source, std::errc::no_such_file_or_directory);
  const bool destinationExists = fs::exists(FsPath(destination), ec);
  if (destinationExists) {
    if (fs::is_directory(FsPath(destination), ec)) Fail(operation, source, destination, std::errc::is_a_directory);
    if (fs::equivalent(FsPath(source), FsPath(destination), ec)) Fail(operation, source, destination, std::errc::invalid_argument);
    if (!overwrite) Fail(operation, source, destination, std::errc::file_exists);
    if (OS::GetAttributes(destination) & OS::ReadOnly) {
      Fail(operation, source, destination, std::errc::permission_denied);
    }
  }

  // Written beside the destination, flushed and moved into place, so nobody ever sees a
  // half-written destination; without `overwrite` a name taken meanwhile is refused.
  try {
    OS::CopyFileContents(source, destination, overwrite);
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::file_exists) Fail(operation, source, destination, std::errc::file_exists);
    throw fs::filesystem_error(operation, OS::PathFromUtf8(source), OS::PathFromUtf8(destination), error.code());
  }
}

void LongPathUtils::File::Delete(const std::string& path) {
  RequirePath(path, "File::Delete");
  std::error_code ec;
  const fs::file_status own = fs::symlink_status(FsPath(path), ec);
  // Deleting a file that does not exist is not an error, unlike Directory::Delete.
  if (!fs::exists(own)) return;
  // The status is that of the entry itself, so a link to a folder passes this test and is removed
  // as a link.
  if (fs::is_directory(own)) Fail("File::Delete", path, std::errc::is_a_directory);
  fs::remove(FsPath(path));
}

uint32_t LongPathUtils::File::GetAttributes(const std::string& path) {
  RequirePath(path, "File::GetAttributes");
  return OS::GetAttributes(path);
}

void LongPathUtils::File::SetAttributes(const std::string& path, uint32_t attributes) {
  RequirePath(path, "File::SetAttributes");
  OS::SetAttributes(path, attributes);
}

void LongPathUtils::File::RemoveAttributes(const std::string& path, uint32_t attributes) {
  RequirePath(path, "File::RemoveAttributes");
  // Reads the current bits first so that the others survive: 0x21 without 0x01 leaves 0x20.
  OS::SetAttributes(path, OS::GetAttributes(path) & ~attributes);
}

// ---- Path --------------------------------------------------------------------------------

std::string LongPathUtils::Path::Combine(std::string_view first, std::string_view second) {
  // A rooted second part stands on its own and replaces the first: "a" and "/b" give "/b".
  if (first.empty() || IsPathRooted(second)) return std::string(second);
  if (second.empty()) return std::string(first);
  std::string result(first);
  if (!OS::IsPathSeparator(result.back())) result.push_back(OS::PathSeparator);
  result.append(second);
  return result;
}

std::string LongPathUtils::Path::Combine(std::string_view first, std::string_view second, std::string_view third) {
  // Works from left to right, so a rooted third part discards both others.
  return Combine(Combine(first, second), third);
}

std::string LongPathUtils::Path::GetFileName(std::string_view path) {
  // A path that ends in a separator has an empty name: for "a/b/" the name starts at 4, the path's
  // length.
  return std::string(path.substr(std::min(NameStart(path), path.size())));
}

std::string LongPathUtils::Path::GetFileNameWithoutExtension(std::string_view path) {
  const std::string name = GetFileName(path);
  // Only the last dot counts: "a.tar.gz" gives "a.tar", and ".profile" gives an empty text.
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string LongPathUtils::Path::GetDirectoryName(std::string_view path) {
  const std::size_t root = RootLength(path);
  const std::size_t separator = LastSeparator(path);
  if (separator == std::string_view::npos || separator < root) {
    // A name right after the root ("/a", "C:\\a", "C:a"): the folder is the root.
    return root > 0 && root < path.size() ? std::string(path.substr(0, root)) : std::string();
  }
  // A trailing separator is followed by an empty name, so "a/b/" gives "a/b". Repeated separators
  // before the name are stripped, so "a//b" gives "a".
  std::string_view folder = path.substr(0, separator);
  while (folder.size() > root && OS::IsPathSeparator(folder.back())) folder.remove_suffix(1);
  // With "//a" only the root "/" is left and is returned; "//" has no name after it and gives an
  // empty text.
  if (folder.size() <= root) {
    // Only separators before the name: the folder is the root, unless the path is the root.
    if (separator + 1 == path.size()) return {};
    return root > 0 ? std::string(path.substr(0, root)) : std::string(OS::PathSeparatorText);
  }
  return std::string(folder);
}

std::string LongPathUtils::Path::GetExtension(std::string_view path) {
  const std::size_t dot = ExtensionDot(path);
  // The result includes the dot. A dot at the very end is no extension, so "a." gives an empty
  // text.
  if (dot == std::string_view::npos || dot + 1 == path.size()) return {};
  return std::string(path.substr(dot));
}

bool LongPathUtils::Path::HasExtension(std::string_view path) { return !GetExtension(path).empty(); }

std::string LongPathUtils::Path::ChangeExtension(std::string_view path, std::string_view extension) {
  const std::size_t dot = ExtensionDot(path);
  // Cuts at the dot, so "a.txt" with "bak" or ".bak" gives "a.bak", and an empty extension leaves
  // "a". A trailing dot is cut too: "a." with "txt" gives "a.txt".
  std::string result(dot == std::string_view::npos ? path : path.substr(0, dot));
  if (extension.empty()) return result;
  if (extension.front() != '.') result.push_back('.');
  result.append(extension);
  return result;
}

bool LongPathUtils::Path::IsPathRooted(std::string_view path) { return RootLength(path) > 0; }

std::string LongPathUtils::Path::GetFullPath(const std::string& path) {
  RequirePath(path, "Path::GetFullPath");
  // The ".." parts are resolved in the text alone, without following links, so the path need not
  // exist.
  return OS::Utf8FromPath(fs::absolute(FsPath(path)).lexically_normal().make_preferred());
}

}  // namespace Halvex::Tools
