#pragma once
// The one rule for every file of the user's that the library reads and later writes back:
// a file that exists but cannot be read is moved aside before any save can write over it,
// and a save that fails is kept with its path and reason while the other files are still
// written. Both are reported through halvex/application/core/UserFileReports.h.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "halvex/application/core/UserFileReports.h"

namespace Halvex::Application::Detail {

// Runs `load` for a file that a later save may write over and returns its result. When the
// load fails although the file exists, the file is renamed to
// "<path>.unreadable-<yyyyMMdd-HHmmss>" (a "-2", "-3", ... suffix when that is taken) and
// reported once. If it cannot be renamed it stays where it is and MayOverwrite answers
// false for it until the process ends, so it is still never replaced.
bool LoadGuarded(const std::string& path, const std::function<bool()>& load);

// LoadGuarded for a loader that takes the file's bytes: the file is read here, once, and the
// bytes handed to `load`. When nothing exists at the path the failed open is the answer:
// false, nothing set aside and nothing more asked of the file system. A file that exists but
// cannot be read, or whose bytes `load` refuses, is set aside as LoadGuarded does.
bool LoadGuardedBytes(const std::string& path, const std::function<bool(std::string& bytes)>& load);

// False for a file that could be neither read nor moved aside.
bool MayOverwrite(const std::string& path);

// Writes a user file through `save` (which answers false and fills in the reason when it
// fails) unless MayOverwrite forbids it. A failure is recorded; the answer is whether the
// file was written.
bool SaveGuarded(const std::string& path, const std::function<bool(std::string& reason)>& save);

// SaveGuarded for an object with Save(path, reason); objects without it get a reason that
// only says the file could not be written.
template <class T>
bool SaveUserFile(const T& object, const std::string& path) {
  return SaveGuarded(path, [&](std::string& reason) {
    if constexpr (requires { { object.Save(path, reason) } -> std::convertible_to<bool>; }) {
      return object.Save(path, reason);
    } else {
      if (object.Save(path)) return true;
      reason = "Cannot write '" + path + "'";
      return false;
    }
  });
}

// Records a save that failed outside SaveGuarded.
void ReportFailedSave(const std::string& path, const std::string& reason);

// Records a backup or restore of the user's data folder that failed, and tells the user.
void ReportFailedBackup(const FailedBackup& failure);
std::string FailedBackupNotice(const FailedBackup& failure);

// Asked before a damaged file is moved aside, with where it goes: the files layer records in a
// journal that the user's folder must be restored, so that the decision outlives this process.
// False (the journal could not be written) leaves the file where it is, never written, as when
// it cannot be moved. Without a guard installed every move goes ahead.
using SetAsideGuard = std::function<bool(const std::string& path, const std::string& keptAs)>;
void SetSetAsideGuard(SetAsideGuard guard);

// Each unreadable file and each failed save is also told to the user once, as a text handed
// to the notice handler; the messages install one that shows it as a warning. Notices made
// before a handler is installed are kept and handed over when it is.
using NoticeHandler = std::function<void(const std::string& notice)>;
void SetUserFileNoticeHandler(NoticeHandler handler);
std::string UnreadableNotice(const UnreadableSettingsFile& file);
std::string FailedSaveNotice(const FailedSave& save);

// The name a file is moved to; `attempt` 1 gives the plain name, 2 and up the suffixed ones.
std::string UnreadableName(const std::string& path, const std::string& timestamp, int attempt);

// Tests replace the rename that moves a file aside, to see a refused one; null restores the
// file system's. Answers whether the file was moved.
using RenameFunction = std::function<bool(const std::string& from, const std::string& to)>;
void SetRenameForTesting(RenameFunction rename);

}  // namespace Halvex::Application::Detail
