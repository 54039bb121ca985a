/*
 * Records the state of a folder tree and compares two such records. TakeSnapshot walks the tree
 * and stores size and digest under each file's path; Changes looks up every later entry in the
 * earlier record. Deleted files are not reported, because only the later record is walked.
 */
#include "commands/FileSnapshot.h"

#include <fstream>
#include <system_error>

#include "Utf8Path.h"
namespace Halvex::Cli {
namespace fs = std::filesystem;

namespace {

std::uint64_t Digest(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  std::uint64_t hash = 14695981039346656037ull;
  char buffer[65536];
  // The last, short block makes read fail but still leaves a count: 70000 bytes arrive as 65536
  // and then 4464.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    for (std::streamsize i = 0; i < in.gcount(); ++i) {
      hash ^= static_cast<unsigned char>(buffer[i]);
      hash *= 1099511628211ull;
    }
  }
  return hash;
}

}  // namespace

FileSnapshot TakeSnapshot(const std::string& folder) {
  FileSnapshot files;
  std::error_code ec;
  if (!fs::is_directory(OS::PathFromUtf8(folder), ec)) return files;
  // An error while opening or advancing ends the walk without throwing.
  for (auto it = fs::recursive_directory_iterator(OS::PathFromUtf8(folder), ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    std::error_code entryError;
    if (!it->is_regular_file(entryError)) continue;
    files[OS::Utf8FromPath(it->path())] = {it->file_size(entryError), Digest(it->path())};
  }
  return files;
}

std::vector<std::pair<std::string, std::string>> Changes(const FileSnapshot& before, const FileSnapshot& after) {
  std::vector<std::pair<std::string, std::string>> changes;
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
