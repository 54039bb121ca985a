// Clearing read-only over a tree, so that it can be changed or deleted as a whole.

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "halvex/application/files/FileTools.h"
#include "halvex/os/FileSystem.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Tools {
namespace {

namespace fs = std::filesystem;

void ClearIfReadOnly(const fs::path& path) {
  // UTF-8, as the seam takes paths: string() would be the ANSI code page on Windows.
  const std::string name = OS::Utf8FromPath(path);
  if (OS::GetAttributes(name) & OS::ReadOnly) OS::SetAttributes(name, OS::Normal);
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
  } catch (const std::system_error&) {
    // Housekeeping before a deletion: what could not be cleared (a missing folder, no
    // permission) is left as it is. Anything else is a fault and passes on.
  }
}

}  // namespace Halvex::Tools
