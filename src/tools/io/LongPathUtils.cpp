#include "halvex/tools/io/LongPathUtils.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "halvex/os/FileSystem.h"
#include "halvex/os/PathSeparator.h"
#include "tools/io/WildcardMatch.h"

namespace fs = std::filesystem;

namespace Halvex::Tools {
namespace {

void RequirePath(std::string_view path, const char* operation) {
  if (path.empty()) throw std::invalid_argument(std::string(operation) + ": the path is empty");
  if (path.find('\0') != std::string_view::npos) {
    throw std::invalid_argument(std::string(operation) + ": the path holds a NUL character");
  }
}

[[noreturn]] void Fail(const char* operation, const std::string& path, std::errc error) {
  throw fs::filesystem_error(operation, fs::path(path), std::make_error_code(error));
}

[[noreturn]] void Fail(const char* operation, const std::string& path, const std::string& other, std::errc error) {
  throw fs::filesystem_error(operation, fs::path(path), fs::path(other), std::make_error_code(error));
}

enum class EntryKind { Files, Directories };

std::vector<std::string> List(const std::string& path, const std::string_view* pattern, EntryKind kind,
                              const char* operation) {
  RequirePath(path, operation);
  std::error_code ec;
  if (!fs::is_directory(path, ec)) Fail(operation, path, std::errc::no_such_file_or_directory);
  std::vector<std::string> names;
  for (fs::directory_iterator it(path), end; it != end; ++it) {
    std::error_code statusError;
    const bool wanted = kind == EntryKind::Files ? it->is_regular_file(statusError) : it->is_directory(statusError);
    if (!wanted) continue;
    std::string name = it->path().filename().string();
    if (pattern != nullptr && !Detail::WildcardMatch(*pattern, name)) continue;
    names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  std::vector<std::string> paths;
  paths.reserve(names.size());
  for (const std::string& name : names) paths.push_back(LongPathUtils::Path::Combine(path, name));
  return paths;
}

std::size_t LastSeparator(std::string_view path) {
  for (std::size_t i = path.size(); i > 0; --i) {
    if (OS::IsPathSeparator(path[i - 1])) return i - 1;
  }
  return std::string_view::npos;
}

// Position of the extension's dot in the file name part, or npos.
std::size_t ExtensionDot(std::string_view path) {
  const std::size_t separator = LastSeparator(path);
  const std::size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || dot < nameStart) return std::string_view::npos;
  return dot;
}

}  // namespace

// ---- Directory ---------------------------------------------------------------------------

bool LongPathUtils::Directory::Exists(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  std::error_code ec;
  return fs::is_directory(path, ec);
}

void LongPathUtils::Directory::CreateDirectory(const std::string& path) {
  RequirePath(path, "Directory::CreateDirectory");
  std::error_code ec;
  if (fs::is_directory(path, ec)) return;
  if (fs::exists(fs::symlink_status(path, ec))) Fail("Directory::CreateDirectory", path, std::errc::file_exists);
  fs::create_directories(path);
}

std::vector<std::string> LongPathUtils::Directory::GetFiles(const std::string& path) {
  return List(path, nullptr, EntryKind::Files, "Directory::GetFiles");
}

std::vector<std::string> LongPathUtils::Directory::GetFiles(const std::string& path, std::string_view pattern) {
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
  const fs::file_status own = fs::symlink_status(path, ec);
  if (fs::is_symlink(own)) {
    if (!fs::is_directory(path, ec)) Fail("Directory::Delete", path, std::errc::not_a_directory);
    fs::remove(path);
    return;
  }
  if (!fs::exists(own)) Fail("Directory::Delete", path, std::errc::no_such_file_or_directory);
  if (!fs::is_directory(own)) Fail("Directory::Delete", path, std::errc::not_a_directory);
  if (recursive) {
    fs::remove_all(path);
  } else {
    fs::remove(path);
  }
}

// ---- File --------------------------------------------------------------------------------

bool LongPathUtils::File::Exists(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

void LongPathUtils::File::Copy(const std::string& source, const std::string& destination, bool overwrite) {
  constexpr const char* operation = "File::Copy";
  RequirePath(source, operation);
  RequirePath(destination, operation);
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) Fail(operation, source, std::errc::no_such_file_or_directory);
  const bool destinationExists = fs::exists(destination, ec);
  if (destinationExists) {
    if (fs::is_directory(destination, ec)) Fail(operation, source, destination, std::errc::is_a_directory);
    if (fs::equivalent(source, destination, ec)) Fail(operation, source, destination, std::errc::invalid_argument);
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
    throw fs::filesystem_error(operation, fs::path(source), fs::path(destination), error.code());
  }
}

void LongPathUtils::File::Delete(const std::string& path) {
  RequirePath(path, "File::Delete");
  std::error_code ec;
  const fs::file_status own = fs::symlink_status(path, ec);
  if (!fs::exists(own)) return;
  if (fs::is_directory(own)) Fail("File::Delete", path, std::errc::is_a_directory);
  fs::remove(path);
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
  OS::SetAttributes(path, OS::GetAttributes(path) & ~attributes);
}

// ---- Path --------------------------------------------------------------------------------

std::string LongPathUtils::Path::Combine(std::string_view first, std::string_view second) {
  if (first.empty() || IsPathRooted(second)) return std::string(second);
  if (second.empty()) return std::string(first);
  std::string result(first);
  if (!OS::IsPathSeparator(result.back())) result.push_back(OS::PathSeparator);
  result.append(second);
  return result;
}

std::string LongPathUtils::Path::Combine(std::string_view first, std::string_view second, std::string_view third) {
  return Combine(Combine(first, second), third);
}

std::string LongPathUtils::Path::GetFileName(std::string_view path) {
  const std::size_t separator = LastSeparator(path);
  return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

std::string LongPathUtils::Path::GetFileNameWithoutExtension(std::string_view path) {
  const std::string name = GetFileName(path);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string LongPathUtils::Path::GetDirectoryName(std::string_view path) {
  std::size_t separator = LastSeparator(path);
  if (separator == std::string_view::npos) return {};
  std::string_view folder = path.substr(0, separator);
  while (!folder.empty() && OS::IsPathSeparator(folder.back())) folder.remove_suffix(1);
  if (folder.empty()) {
    // Only separators before the name: the folder is the root, unless the path is the root.
    if (separator + 1 == path.size()) return {};
    return std::string(OS::PathSeparatorText);
  }
  return std::string(folder);
}

std::string LongPathUtils::Path::GetExtension(std::string_view path) {
  const std::size_t dot = ExtensionDot(path);
  if (dot == std::string_view::npos || dot + 1 == path.size()) return {};
  return std::string(path.substr(dot));
}

bool LongPathUtils::Path::HasExtension(std::string_view path) { return !GetExtension(path).empty(); }

std::string LongPathUtils::Path::ChangeExtension(std::string_view path, std::string_view extension) {
  const std::size_t dot = ExtensionDot(path);
  std::string result(dot == std::string_view::npos ? path : path.substr(0, dot));
  if (extension.empty()) return result;
  if (extension.front() != '.') result.push_back('.');
  result.append(extension);
  return result;
}

bool LongPathUtils::Path::IsPathRooted(std::string_view path) {
  return !path.empty() && OS::IsPathSeparator(path.front());
}

std::string LongPathUtils::Path::GetFullPath(const std::string& path) {
  RequirePath(path, "Path::GetFullPath");
  return fs::absolute(path).lexically_normal().string();
}

}  // namespace Halvex::Tools
