#pragma once
// What became of the user's own files during this run: those that could not be read and
// were moved aside so that no save replaces them, and the saves that failed. A failed save
// leaves the previous file whole (every save is atomic) and the other files are still
// written; the host shows both lists to the user.

#include <string>
#include <vector>

namespace Halvex::Application {

// A user file that could not be read and was moved aside so that no save replaces it.
struct UnreadableSettingsFile {
  std::string Path;    // where the file was
  std::string KeptAs;  // where it is now; empty when it could not be moved and was left in place, never written
  friend bool operator==(const UnreadableSettingsFile&, const UnreadableSettingsFile&) = default;
};

// A user file that could not be written.
struct FailedSave {
  std::string Path;    // the file that was to be written
  std::string Reason;  // the operating system's account of why, naming the path
  friend bool operator==(const FailedSave&, const FailedSave&) = default;
};

// A backup of the user's data folder that could not be made, or a backup that could not be
// put back over it. The backup that was there before stays as it was in either case.
struct FailedBackup {
  enum class Operation { Backup, Restore };
  Operation Kind = Operation::Backup;
  std::string Path;        // the folder that was to be written
  std::string Reason;      // the operating system's account of why, naming the path
  std::string KeptBackup;  // when the backup that is kept was made ("yyyy-MM-dd HH:mm:ss UTC"); empty: none
  friend bool operator==(const FailedBackup&, const FailedBackup&) = default;
};

// The user files moved aside since the process started, oldest first.
std::vector<UnreadableSettingsFile> UnreadableFiles();

// The saves of user files that failed since the process started, oldest first.
std::vector<FailedSave> FailedSaves();

// The backups and restores of the user's data folder that failed since the process started,
// oldest first (Directories::BackupLocalDataFiles reports nothing itself). Each is also shown
// to the user as a warning, once the host window exists.
std::vector<FailedBackup> FailedBackups();

}  // namespace Halvex::Application
