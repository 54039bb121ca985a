// The directory copies of Directories, through the long-path file operations. Links are
// found by their own status, so that no link to a folder is ever descended into and nothing
// outside the source tree is copied.

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "application/files/TreeCopy.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/files/FileErrors.h"
#include "halvex/os/FileSystem.h"
#include "halvex/tools/common/CaseFold.h"
#include "halvex/tools/io/LongPathUtils.h"
#include "halvex/os/Utf8Path.h"
#include "halvex/tools/io/WildcardMatch.h"

namespace Halvex::Application {
namespace {

namespace fs = std::filesystem;
using Halvex::Tools::LongPathUtils;

// Asks about the entry itself, not its target. A missing path or a failed query answers false, so
// a destination that does not exist yet counts as no link.
bool IsLink(const std::string& path) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(OS::PathFromUtf8(path), ec));
}

// A plain file goes over whatever file is at the destination, but never through a link
// standing there: the link is replaced.
void CopyPlainFile(const std::string& source, const std::string& destination) {
  // remove() takes away the link and leaves its target untouched.
  if (IsLink(destination)) fs::remove(OS::PathFromUtf8(destination));
  LongPathUtils::File::Copy(source, destination, true);
}

// The links directly in a folder whose target is missing: the file listing, which follows
// links, has them neither as files nor as folders.
std::vector<std::string> DanglingLinks(const std::string& folder) {
  std::vector<std::string> links;
  std::error_code ec;
  // A folder that cannot be opened or read further ends the loop through ec instead of throwing,
  // and the links found so far are returned.
  for (fs::directory_iterator it(OS::PathFromUtf8(folder), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code status;
    if (!it->is_symlink(status) || fs::exists(it->path(), status)) continue;
    links.push_back(OS::Utf8FromPath(it->path().filename()));
  }
  // Directory iteration has no defined order; sorting makes the order of copying repeatable.
  std::sort(links.begin(), links.end());
  return links;
}

// A default-constructed token never reports a stop, which is what the overloads without a token
// pass. The throw leaves what has been copied so far in place.
void StopIfAsked(const std::stop_token& stop) {
  if (stop.stop_requested()) throw OperationCancelledError();
}

// The absolute form without a trailing separator; a root keeps its own.
fs::path Comparable(const std::string& path) {
  // A path ending in a separator has an empty filename(), so the loop steps up once: "/a/b/"
  // becomes "/a/b". "/" has no relative part and stays.
  fs::path full(OS::PathFromUtf8(LongPathUtils::Path::GetFullPath(path)));
  while (full.has_relative_path() && full.filename().empty()) full = full.parent_path();
  return full;
}

}  // namespace

void Directories::DirectoryCopy(const std::string& sourceDirName, const std::string& searchPattern,
                                const Halvex::Tools::LowerStringCollection* excludeNames, bool excludeTopOnly,
                                const std::string& destDirName, bool copySubDirs) {
  DirectoryCopy(sourceDirName, searchPattern, excludeNames, excludeTopOnly, destDirName, copySubDirs, {});
}

// Copies the files of one folder, then its dangling links, then calls itself for subfolders. A
// missing source is not an error, unlike in FileCopy. Files that stand in the destination but not
// in the source are left there.
void Directories::DirectoryCopy(const std::string& sourceDirName, const std::string& searchPattern,
                                const Halvex::Tools::LowerStringCollection* excludeNames, bool excludeTopOnly,
                                const std::string& destDirName, bool copySubDirs, std::stop_token stop) {
  StopIfAsked(stop);
  if (!LongPathUtils::Directory::Exists(sourceDirName)) return;
  // Done before the files are looked at, so a folder with no matching file still appears in the
  // copy.
  if (!LongPathUtils::Directory::Exists(destDirName)) LongPathUtils::Directory::CreateDirectory(destDirName);

  const auto excluded = [&](const std::string& name) { return excludeNames != nullptr && excludeNames->Contains(name); };
  const std::vector<std::string> files = searchPattern.empty()
                                             ? LongPathUtils::Directory::GetFiles(sourceDirName)
                                             : LongPathUtils::Directory::GetFiles(sourceDirName, searchPattern);
  for (const std::string& file : files) {
    StopIfAsked(stop);
    const std::string name = LongPathUtils::Path::GetFileName(file);
    if (excluded(name)) continue;
    const std::string destination = LongPathUtils::Path::Combine(destDirName, name);
    // The listing follows links, so a link to a file turns up here and is recreated as a link,
    // before CopyPlainFile would copy its target's contents.
    if (IsLink(file)) {
      Detail::CopyLink(file, destination);
      continue;
    }
    CopyPlainFile(file, destination);
    // Takes off just the read-only flag, which could hinder a later overwrite or deletion.
    if (LongPathUtils::File::GetAttributes(destination) & OS::ReadOnly) {
      LongPathUtils::File::RemoveAttributes(destination, OS::ReadOnly);
    }
  }

  // A link whose target is away (a drive not plugged in) is still the user's: its text is copied.
  for (const std::string& name : DanglingLinks(sourceDirName)) {
    // These names did not come from GetFiles, so the pattern has to be applied by hand.
    if (excluded(name) || (!searchPattern.empty() && !Halvex::Tools::WildcardMatch(searchPattern, name))) continue;
    StopIfAsked(stop);
    Detail::CopyLink(LongPathUtils::Path::Combine(sourceDirName, name), LongPathUtils::Path::Combine(destDirName, name));
  }

  if (!copySubDirs) return;
  for (const std::string& directory : LongPathUtils::Directory::GetDirectories(sourceDirName)) {
    const std::string name = LongPathUtils::Path::GetFileName(directory);
    if (excluded(name)) continue;
    const std::string destination = LongPathUtils::Path::Combine(destDirName, name);
    // Also keeps a link that points to one of its own parent folders from causing endless
    // recursion.
    if (IsLink(directory)) {
      Detail::CopyLink(directory, destination);
      continue;
    }
    // With excludeTopOnly the names are dropped below the first level: excluding "bak" skips "bak"
    // in the source folder but copies "sub/bak". The flag can then be false, since a null list
    // excludes nothing; otherwise the list goes down unchanged.
    DirectoryCopy(directory, searchPattern, excludeTopOnly ? nullptr : excludeNames, false, destination, true, stop);
  }
}

void Directories::DirectoryCopy(const std::string& sourceDirName, const std::string& searchPattern,
                                const std::string& destDirName, bool copySubDirs) {
  DirectoryCopy(sourceDirName, searchPattern, nullptr, false, destDirName, copySubDirs);
}

void Directories::DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs) {
  DirectoryCopy(sourceDirName, std::string(), nullptr, false, destDirName, copySubDirs);
}

void Directories::FileCopy(const std::string& sourceDirName, const std::string& destDirName,
                           const std::vector<std::string>& names) {
  FileCopy(sourceDirName, destDirName, names, {});
}

// Names are appended by plain concatenation, so both folders have to end in a separator;
// DirectoryCopy uses Combine instead. A name without a file is skipped silently.
void Directories::FileCopy(const std::string& sourceDirName, const std::string& destDirName,
                           const std::vector<std::string>& names, std::stop_token stop) {
  StopIfAsked(stop);
  if (!LongPathUtils::Directory::Exists(sourceDirName)) {
    throw DirectoryNotFoundError("Source directory does not exist or could not be found: " + sourceDirName);
  }
  if (!LongPathUtils::Directory::Exists(destDirName)) LongPathUtils::Directory::CreateDirectory(destDirName);
  for (const std::string& name : names) {
    StopIfAsked(stop);
    const std::string source = sourceDirName + name;
    if (!LongPathUtils::File::Exists(source)) continue;
    const std::string destination = destDirName + name;
    CopyPlainFile(source, destination);
    // Replaces the whole attribute set, whereas DirectoryCopy clears one flag.
    LongPathUtils::File::SetAttributes(destination, OS::Normal);
  }
}

// Walks up from the child and compares at each step, so a folder counts as inside itself. Whole
// paths are compared, not text prefixes: "/data/ab" is not inside "/data/a".
bool Directories::IsSubDirectory(const std::string& parentDirPath, const std::string& childDirPath) {
  try {
    const fs::path parent = Comparable(parentDirPath);
    fs::path child = Comparable(childDirPath);
    for (;;) {
      if (Halvex::Tools::EqualsOrdinalIgnoreCase(OS::Utf8FromPath(child), OS::Utf8FromPath(parent)))
        return true;
      fs::path up = child.parent_path();
      // A root is its own parent, which ends the walk there.
      if (up == child || up.empty()) return false;
      child = std::move(up);
    }
  } catch (const std::exception&) {
    // A path that cannot be resolved gives the same answer as one that lies outside.
    return false;
  }
}

}  // namespace Halvex::Application
