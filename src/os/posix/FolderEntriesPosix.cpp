// POSIX implementation of os/FolderEntries.h.

#include <filesystem>
#include <system_error>

#include "os/FolderEntries.h"

namespace Halvex::OS::Detail {

// Symbolic links are followed for isFile and isFolder but not for isLink, so a link to a folder
// sets both isLink and isFolder, and a dangling link sets isLink alone. A failing increment ends
// the loop, so the check after it stops a partial list from being returned.
std::vector<FolderEntry> ListFolder(const std::string& path) {
  namespace fs = std::filesystem;
  std::vector<FolderEntry> entries;
  std::error_code error;
  fs::directory_iterator it(path, error);
  if (error) throw std::system_error(error, "Cannot read folder '" + path + "'");
  for (const fs::directory_iterator end; it != end; it.increment(error)) {
    std::error_code statusError;
    FolderEntry entry;
    entry.name = it->path().filename().string();
    entry.isLink = it->is_symlink(statusError);
    entry.isFile = it->is_regular_file(statusError);
    entry.isFolder = it->is_directory(statusError);
    entries.push_back(std::move(entry));
  }
  if (error) throw std::system_error(error, "Cannot read folder '" + path + "'");
  return entries;
}

}  // namespace Halvex::OS::Detail
