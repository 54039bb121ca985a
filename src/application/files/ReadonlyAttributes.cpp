// Clearing read-only over a tree, so that it can be changed or deleted as a whole.

#include <filesystem>
#include <vector>

#include "halvex/application/files/FileTools.h"
#include "halvex/os/FileSystem.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Tools {
namespace {

namespace fs = std::filesystem;

void ClearIfReadOnly(const fs::path& path) {
  if (OS::GetAttributes(path.string()) & OS::ReadOnly) OS::SetAttributes(path.string(), OS::Normal);
}

}  // namespace

void RemoveReadonlyAttribute(const fs::path& directoryInfo) {
  ClearIfReadOnly(directoryInfo);
  std::vector<fs::path> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(directoryInfo)) {
    // A link's attributes are its target's: changing them would reach outside the tree.
    const fs::file_status status = entry.symlink_status();
    if (fs::is_regular_file(status)) {
      ClearIfReadOnly(entry.path());
    } else if (fs::is_directory(status)) {
      folders.push_back(entry.path());
    }
  }
  for (const fs::path& folder : folders) RemoveReadonlyAttribute(folder);
}

void RemoveReadonlyAttribute(const std::string& folderName) {
  try {
    RemoveReadonlyAttribute(OS::PathFromUtf8(folderName));
  } catch (...) {
    // Housekeeping before a deletion: what could not be cleared is left as it is.
  }
}

}  // namespace Halvex::Tools
