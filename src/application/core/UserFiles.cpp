/*
 * Wraps the loading and saving of user files so that a file that failed to load is not saved over.
 * LoadGuarded and LoadGuardedBytes rename a refused file to a free name beside it; when that does
 * not work, its path goes into protectedPaths, and SaveGuarded then refuses to write it. Set-aside
 * files, failed saves and failed backups are recorded for the getters and also turned into
 * notices, which go to the installed handler or wait until there is one.
 */
#include "application/core/UserFiles.h"

#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "halvex/os/FileSystem.h"
#include "halvex/os/TimeOfDay.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/io/LongPathUtils.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application {

namespace {

struct Reports {
  std::vector<UnreadableSettingsFile> unreadable;
  std::vector<FailedSave> failed;
  std::vector<FailedBackup> failedBackups;
  // Files left in place because they could not be renamed; never written in this process.
  std::set<std::string> protectedPaths;
  Detail::RenameFunction rename;
};

Reports& State() {
  static Reports reports;
  return reports;
}

// The notice handler outlives the resets of the reports: the messages install it once.
struct Notices {
  std::mutex mutex;
  Detail::NoticeHandler handler;
  std::vector<std::string> pending;  // made while no handler was installed
};

// Installed once by the files layer; outlives the resets of the reports.
Detail::SetAsideGuard& Guard() {
  static Detail::SetAsideGuard guard;
  return guard;
}

Notices& NoticeState() {
  static Notices notices;
  return notices;
}

// Assigning a fresh Reports also drops an installed rename function and the protected paths; of
// the notices only the waiting ones go.
const bool registered = Testing::RegisterReset([] {
  State() = Reports{};
  std::lock_guard lock(NoticeState().mutex);
  NoticeState().pending.clear();
});

void Notify(const std::string& notice) {
  Detail::NoticeHandler handler;
  {
    std::lock_guard lock(NoticeState().mutex);
    if (!NoticeState().handler) {
      NoticeState().pending.push_back(notice);
      return;
    }
    // The handler is copied here and called after the lock is released, so a handler that itself
    // raises a notice does not block on this mutex.
    handler = NoticeState().handler;
  }
  handler(notice);
}

bool Rename(const std::string& from, const std::string& to) {
  if (State().rename) return State().rename(from, to);
  std::error_code ec;
  std::filesystem::rename(OS::PathFromUtf8(from), OS::PathFromUtf8(to), ec);
  return !ec;
}

std::string LocalTimestamp() {
  const OS::LocalDateTime now = OS::LocalNow();
  return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year, now.Month, now.Day, now.Hour, now.Minute,
                     now.Second);
}

bool NameTaken(const std::string& path) {
  std::error_code ec;
  // A dangling link still holds the name; a name that cannot be checked counts as taken.
  const std::filesystem::file_type type = std::filesystem::symlink_status(OS::PathFromUtf8(path), ec).type();
  return type != std::filesystem::file_type::not_found;
}

void SetAside(const std::string& path) {
  const std::string stamp = LocalTimestamp();
  // Only a taken name moves the loop on to the next number. A refusal by the guard or a failed
  // rename ends it, and the path is then protected below, as it is after 1000 taken names.
  for (int attempt = 1; attempt <= 1000; ++attempt) {
    const std::string target = Detail::UnreadableName(path, stamp, attempt);
    if (NameTaken(target)) continue;
    if (Guard() && !Guard()(path, target)) break;
    if (Rename(path, target)) {
      State().unreadable.push_back({path, target});
      Notify(Detail::UnreadableNotice(State().unreadable.back()));
      return;
    }
    break;
  }
  State().protectedPaths.insert(path);
  State().unreadable.push_back({path, std::string()});
  Notify(Detail::UnreadableNotice(State().unreadable.back()));
}

}  // namespace

std::vector<UnreadableSettingsFile> UnreadableFiles() { return State().unreadable; }

std::vector<FailedSave> FailedSaves() { return State().failed; }

std::vector<FailedBackup> FailedBackups() { return State().failedBackups; }

namespace Detail {

// With the stamp S, a.xml becomes a.xml.unreadable-S on attempt 1 and a.xml.unreadable-S-2 on
// attempt 2.
std::string UnreadableName(const std::string& path, const std::string& timestamp, int attempt) {
  std::string name = path + ".unreadable-" + timestamp;
  if (attempt > 1) {
    name += '-';
    name += std::to_string(attempt);
  }
  return name;
}

// A false result for a path with no file is simply passed on. A path already protected is not set
// aside again, so repeated loads add no further report. An exception from load passes through and
// leaves the file where it is.
bool LoadGuarded(const std::string& path, const std::function<bool()>& load) {
  if (load()) return true;
  if (Tools::LongPathUtils::File::Exists(path) && !State().protectedPaths.count(path)) SetAside(path);
  return false;
}

bool LoadGuardedBytes(const std::string& path, const std::function<bool(std::string& bytes)>& load) {
  std::string bytes;
  bool read = false;
  try {
    if (!OS::ReadFileIfPresent(path, bytes)) return false;
    read = true;
  } catch (const std::system_error&) {
    // There but unreadable: kept aside below like a file whose contents are refused.
  }
  // load runs outside the try block, so an exception it throws reaches the caller; only a
  // std::system_error from the reading leads to the set-aside below.
  if (read && load(bytes)) return true;
  if (Tools::LongPathUtils::File::Exists(path) && !State().protectedPaths.count(path)) SetAside(path);
  return false;
}

bool MayOverwrite(const std::string& path) { return State().protectedPaths.count(path) == 0; }

// A protected path gives false without a new report, since SetAside already made one. For other
// paths, a false result or a std::exception from save is recorded and false is returned, so the
// caller can go on with its other files.
bool SaveGuarded(const std::string& path, const std::function<bool(std::string& reason)>& save) {
  if (!MayOverwrite(path)) return false;
  std::string reason;
  bool written = false;
  try {
    written = save(reason);
  } catch (const std::exception& error) {
    reason = error.what();
  }
  if (written) return true;
  // An exception's text has replaced whatever save put in reason; the general wording serves only
  // when the reason is still empty.
  ReportFailedSave(path, reason.empty() ? "Cannot write '" + path + "'" : reason);
  return false;
}

void ReportFailedSave(const std::string& path, const std::string& reason) {
  State().failed.push_back({path, reason});
  Notify(FailedSaveNotice(State().failed.back()));
}

void ReportFailedBackup(const FailedBackup& failure) {
  State().failedBackups.push_back(failure);
  Notify(FailedBackupNotice(failure));
}

std::string FailedBackupNotice(const FailedBackup& failure) {
  const std::string kept = failure.KeptBackup.empty() ? std::string("there is no earlier backup")
                                                      : "the backup of " + failure.KeptBackup + " is kept";
  if (failure.Kind == FailedBackup::Operation::Restore) {
    return "The backup could not be put back over '" + failure.Path + "': " + failure.Reason + "; " + kept +
           " and the next start tries again.";
  }
  return "The backup '" + failure.Path + "' could not be made: " + failure.Reason + "; " + kept + ".";
}

void SetSetAsideGuard(SetAsideGuard guard) { Guard() = std::move(guard); }

std::string UnreadableNotice(const UnreadableSettingsFile& file) {
  if (file.KeptAs.empty()) {
    return "The file '" + file.Path + "' could not be read and could not be moved aside; it is left as it is and " +
           "will not be written until the program is restarted.";
  }
  return "The file '" + file.Path + "' could not be read and was kept as '" + file.KeptAs + "'.";
}

std::string FailedSaveNotice(const FailedSave& save) {
  return "The file '" + save.Path + "' could not be saved: " + save.Reason;
}

void SetUserFileNoticeHandler(NoticeHandler handler) {
  std::vector<std::string> pending;
  {
    std::lock_guard lock(NoticeState().mutex);
    NoticeState().handler = handler;
    // Waiting notices are taken only when there is a handler to receive them: a null handler
    // leaves them queued, and the loop below then has nothing to call it with.
    if (handler) pending.swap(NoticeState().pending);
  }
  for (const std::string& notice : pending) handler(notice);
}

void SetRenameForTesting(RenameFunction rename) { State().rename = std::move(rename); }

}  // namespace Detail

}  // namespace Halvex::Application
