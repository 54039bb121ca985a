/*
 * Gives a process its temporary folder and the helpers that fill and clear it. ScratchFolder
 * creates the folder on its first call, and callers append names to the returned path for
 * WriteBytes and EmptyFolder. Both end in Check, which stops the process.
 */
#include "FuzzScratch.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Halvex::Fuzzing {

namespace fs = std::filesystem;

namespace {

struct Scratch {
  std::string path;
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "halvex-fuzz-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so pattern holds the real folder name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
    path = pattern + "/";
  }
  // Runs at normal exit only: abort, as in Check, skips static destructors and leaves the folder
  // on disk.
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

}  // namespace

const std::string& ScratchFolder() {
  static const Scratch scratch;
  return scratch.path;
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Check(out.good(), "the scratch file could not be written");
}

void EmptyFolder(const std::string& folder) {
  std::error_code ignored;
  // Entries may have been left read-only; the owner may always change their permissions.
  if (fs::exists(folder, ignored)) {
    // Permissions are widened before the increment that descends into a directory, so a locked one
    // can still be entered. Links are skipped because fs::permissions would follow them and change
    // their targets.
    for (auto it = fs::recursive_directory_iterator(folder, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored))
      if (!it->is_symlink(ignored)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(folder, ignored);
  fs::create_directories(folder);
  // Whatever an earlier input left that cannot go would change what the next one sees.
  Check(fs::is_empty(folder, ignored) && !ignored, "the scratch folder could not be emptied");
}

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace Halvex::Fuzzing
