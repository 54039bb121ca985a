#pragma once
// The files below a folder with their sizes and modification times, so a run can say which
// files it created or changed.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Halvex::Cli {

struct FileStamp {
  std::uintmax_t Size = 0;
  std::filesystem::file_time_type Time;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

using FileSnapshot = std::map<std::string, FileStamp>;

// Every regular file below folder (none when it is missing), by path.
FileSnapshot TakeSnapshot(const std::string& folder);
// The paths of after that are new or changed since before, each with "new" or "changed".
std::vector<std::pair<std::string, std::string>> Changes(const FileSnapshot& before, const FileSnapshot& after);

}  // namespace Halvex::Cli
