/*
 * Finds what a run created or modified by comparing two listings of a folder, one taken before and
 * one after. Changes walks the later listing only, so a deleted file goes unreported.
 */
#include "commands/FileSnapshot.h"

#include <system_error>

#include "Utf8Path.h"
namespace Halvex::Cli {
namespace fs = std::filesystem;

FileSnapshot TakeSnapshot(const std::string& folder) {
  FileSnapshot files;
  std::error_code ec;
  if (!fs::is_directory(OS::PathFromUtf8(folder), ec)) return files;
  // The error code overload ends the walk on a failed step instead of throwing; what was gathered
  // so far is returned.
  for (auto it = fs::recursive_directory_iterator(OS::PathFromUtf8(folder), ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    std::error_code entryError;
    if (!it->is_regular_file(entryError)) continue;
    files[OS::Utf8FromPath(it->path())] = {it->file_size(entryError), it->last_write_time(entryError)};
  }
  return files;
}

std::vector<std::pair<std::string, std::string>> Changes(const FileSnapshot& before, const FileSnapshot& after) {
  std::vector<std::pair<std::string, std::string>> changes;
  // The map is ordered by path, and so is the result.
  for (const auto& [path, stamp] : after) {
    const auto old = before.find(path);
    if (old == before.end())
      changes.emplace_back(path, "new");
    else if (!(old->second == stamp))
      changes.emplace_back(path, "changed");
  }
  return changes;
}

}  // namespace Halvex::Cli
