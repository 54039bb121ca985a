// The backup of the user's data folder after a good start and its restore after a failed
// one. Both build the new folder aside and swap it in (FolderReplace.h), so neither the
// backup nor the user's folder is ever left half copied.

#include <filesystem>
#include <system_error>

#include "application/files/FolderReplace.h"
#include "application/files/TreeCopy.h"
#include "halvex/application/files/Directories.h"
#include "halvex/tools/common/LowerStringCollection.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application {
namespace {

namespace fs = std::filesystem;

struct BackupFolders {
  std::string data;
  std::string backup;
  std::string errorBackup;
};

BackupFolders Folders() {
  const std::string local = Directories::LocalData();
  return {Detail::RealFolder(local + "Files"), Detail::RealFolder(local + "Files_Backup"),
          Detail::RealFolder(local + "Files_ErrorBackup")};
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(OS::PathFromUtf8(path), ec);
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(OS::PathFromUtf8(path), ec));
}

}  // namespace

void Directories::BackupLocalDataFiles() {
  try {
    if (LocalData().empty()) return;
    const BackupFolders folders = Folders();
    Detail::RecoverFolder(folders.data);
    // Without a data folder there is nothing better than the last backup: it stays.
    if (!IsFolder(folders.data)) return;
    // The library entries are shared data, not the user's, and large.
    const Halvex::Tools::LowerStringCollection exclusions{"LibraryFiles", "LibraryImages", "LibraryPanel.dat"};
    Detail::ReplaceFolder(folders.backup, [&](const std::string& staging) {
      Detail::CopyTree(folders.data, staging, {&exclusions, false});
    });
  } catch (...) {
    // Housekeeping: the last good backup is kept.
  }
}

bool Directories::RestoreLocalDataFiles() {
  try {
    if (LocalData().empty()) return false;
    const BackupFolders folders = Folders();
    Detail::RecoverFolder(folders.backup);
    Detail::RecoverFolder(folders.data);
    Detail::RecoverFolder(folders.errorBackup);
    if (!IsFolder(folders.backup)) return false;

    // The folder as the failed start found it, kept once for whoever looks into the failure.
    if (!Exists(folders.errorBackup) && IsFolder(folders.data)) {
      Detail::ReplaceFolder(folders.errorBackup,
                            [&](const std::string& staging) { Detail::CopyTree(folders.data, staging, {}); });
    }
    // A merge: the data folder's own entries stay unless the backup has them.
    Detail::ReplaceFolder(folders.data, [&](const std::string& staging) {
      if (IsFolder(folders.data)) Detail::CopyTree(folders.data, staging, {});
      Detail::CopyTree(folders.backup, staging, {nullptr, true});
    });
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace Halvex::Application
