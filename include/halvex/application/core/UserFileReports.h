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

// The user files moved aside since the process started, oldest first.
std::vector<UnreadableSettingsFile> UnreadableFiles();

// The saves of user files that failed since the process started, oldest first.
std::vector<FailedSave> FailedSaves();

}  // namespace Halvex::Application
