#pragma once
// The files below a folder with their sizes and a digest of their bytes, so a run can say
// which files it created or changed: a file written again with the same bytes is unchanged.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Halvex::Cli {

struct FileStamp {
  std::uintmax_t Size = 0;
  // 64-bit FNV-1a of the bytes (0 when the file could not be read).
  std::uint64_t Digest = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

using FileSnapshot = std::map<std::string, FileStamp>;

// Every regular file below folder (none when it is missing), by path.
FileSnapshot TakeSnapshot(const std::string& folder);
// The paths of after that are new or whose bytes changed since before, each with "new" or
// "changed".
std::vector<std::pair<std::string, std::string>> Changes(const FileSnapshot& before, const FileSnapshot& after);

}  // namespace Halvex::Cli
