// The backup of the user's data folder after a good start and its restore after a failed
// one. Both build the new folder aside and swap it in (FolderReplace.h), so neither the
// backup nor the user's folder is ever left half copied. A restore decided on when a damaged
// file was set aside is journalled (RestoreJournal.h) and finished by the next start if this
// one does not get to the end of it.

#include "application/files/LocalDataBackup.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "application/core/UserFiles.h"
#include "application/files/FolderReplace.h"
#include "application/files/RestoreJournal.h"
#include "application/files/TreeCopy.h"
#include "halvex/application/core/UserFileReports.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/files/FileErrors.h"
#include "halvex/os/FileSystem.h"
#include "halvex/os/TreeCopy.h"
#include "halvex/os/Utf8Path.h"
#include "halvex/tools/common/LowerStringCollection.h"

namespace Halvex::Application {
namespace {

namespace fs = std::filesystem;
using Result = Directories::LocalDataResult;

constexpr const char* setAsideMark = ".unreadable-";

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

// Finishes or undoes the swaps a killed process left, of all three folders.
void Recover(const BackupFolders& folders) {
  Detail::RecoverFolder(folders.backup);
  Detail::RecoverFolder(folders.data);
  Detail::RecoverFolder(folders.errorBackup);
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(OS::PathFromUtf8(path), ec);
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

bool Exists(const std::string& path) { return Exists(OS::PathFromUtf8(path)); }

// When the backup that is kept was made: its folder's time, which the copy into it set last.
std::string MadeAt(const std::string& backup) {
  std::error_code ec;
  if (!IsFolder(backup)) return std::string();
  const fs::file_time_type written = fs::last_write_time(OS::PathFromUtf8(backup), ec);
  if (ec) return std::string();
  const auto time = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::file_clock::to_sys(written));
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss clock(time - day);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} UTC", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                     clock.minutes().count(), static_cast<long long>(clock.seconds().count()));
}

void ReportFailure(FailedBackup::Operation kind, const std::string& path, const std::string& reason,
                   const std::string& backup) {
  Detail::ReportFailedBackup({kind, path, reason, MadeAt(backup)});
}

// The name a set-aside copy was made from: "a/Settings.xml" for "a/Settings.xml.unreadable-...".
std::string OriginalOf(const std::string& setAside) {
  const size_t slash = setAside.rfind('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const size_t mark = setAside.find(setAsideMark, nameStart);
  return mark == std::string::npos || mark == nameStart ? std::string() : setAside.substr(0, mark);
}

// A file the data folder holds only as set-aside copies is taken over from the old backup,
// so that a backup never loses the last good copy of it.
void KeepSetAsideOriginals(const std::vector<std::string>& setAside, const BackupFolders& folders,
                           const std::string& staging) {
  for (const std::string& copy : setAside) {
    const std::string original = OriginalOf(copy);
    if (original.empty()) continue;
    const fs::path target = OS::PathFromUtf8(staging) / OS::PathFromUtf8(original);
    const fs::path kept = OS::PathFromUtf8(folders.backup) / OS::PathFromUtf8(original);
    if (Exists(target) || Exists(OS::PathFromUtf8(folders.data) / OS::PathFromUtf8(original))) continue;
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(kept, ec);
    if (fs::is_symlink(status)) {
      Detail::CopyLink(OS::Utf8FromPath(kept), OS::Utf8FromPath(target));
    } else if (fs::is_regular_file(status)) {
      OS::CopyToNewFile(OS::Utf8FromPath(kept), OS::Utf8FromPath(target));
    }
  }
}

std::string Contents(const fs::path& path) {
  try {
    return OS::ReadFileContents(OS::Utf8FromPath(path));
  } catch (const std::exception&) {
    return std::string();
  }
}

// A top-level file of the data folder kept only as set-aside copies while the backup holds a
// copy that differs from each of them: putting the backup back brings the user's file back.
// (The backup's copy equal to a set-aside one was unreadable itself.)
bool SetAsideWithoutRestore(const BackupFolders& folders) {
  std::error_code ec;
  for (fs::directory_iterator it(OS::PathFromUtf8(folders.data), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string original = OriginalOf(OS::Utf8FromPath(it->path().filename()));
    if (original.empty()) continue;
    const fs::path data = OS::PathFromUtf8(folders.data) / OS::PathFromUtf8(original);
    const fs::path kept = OS::PathFromUtf8(folders.backup) / OS::PathFromUtf8(original);
    std::error_code status;
    if (Exists(data) || !fs::is_regular_file(fs::symlink_status(kept, status))) continue;
    const std::string good = Contents(kept);
    bool same = false;
    std::error_code again;
    for (fs::directory_iterator other(OS::PathFromUtf8(folders.data), again); !again && other != end;
         other.increment(again)) {
      if (OriginalOf(OS::Utf8FromPath(other->path().filename())) == original && Contents(other->path()) == good)
        same = true;
    }
    if (!same) return true;
  }
  return false;
}

Result Backup(std::stop_token stop) {
  try {
    if (Directories::LocalData().empty()) return Result::NothingToDo;
    const BackupFolders folders = Folders();
    Recover(folders);
    if (Detail::RestorePending()) {
      // The data folder waits for this backup to be put back; a new one would replace it.
      ReportFailure(FailedBackup::Operation::Backup, folders.backup,
                    "a restore of '" + folders.data + "' from it is pending ('" + Detail::RestoreJournalPath() + "')",
                    folders.backup);
      return Result::Failed;
    }
    // Without a data folder there is nothing better than the last backup: it stays.
    if (!IsFolder(folders.data)) return Result::NothingToDo;
    // The library entries are shared data, not the user's, and large.
    const Halvex::Tools::LowerStringCollection exclusions{"LibraryFiles", "LibraryImages", "LibraryPanel.dat"};
    Detail::ReplaceFolder(folders.backup, [&](const std::string& staging) {
      std::vector<std::string> setAside;
      Detail::TreeCopyOptions options;
      options.topExclusions = &exclusions;
      options.setAside = &setAside;
      options.stop = stop;
      Detail::CopyTree(folders.data, staging, options);
      KeepSetAsideOriginals(setAside, folders, staging);
    });
    return Result::Done;
  } catch (const OperationCancelledError&) {
    return Result::Cancelled;
  } catch (const std::exception& error) {
    ReportFailure(FailedBackup::Operation::Backup, Folders().backup, error.what(), Folders().backup);
  } catch (...) {
    ReportFailure(FailedBackup::Operation::Backup, Folders().backup, "unknown error", Folders().backup);
  }
  return Result::Failed;
}

Result Restore(std::stop_token stop) {
  std::string data;
  std::string backup;
  try {
    if (Directories::LocalData().empty()) return Result::NothingToDo;
    const BackupFolders folders = Folders();
    data = folders.data;
    backup = folders.backup;
    Recover(folders);
    if (!IsFolder(folders.backup)) {
      // Nothing to put back, now or later: the defaults stand in for what was set aside.
      Detail::ClearRestoreJournal();
      return Result::NothingToDo;
    }

    // The folder as the failed start found it, kept once for whoever looks into the failure.
    if (!Exists(folders.errorBackup) && IsFolder(folders.data)) {
      Detail::ReplaceFolder(folders.errorBackup, [&](const std::string& staging) {
        Detail::TreeCopyOptions options;
        options.stop = stop;
        Detail::CopyTree(folders.data, staging, options);
      });
    }
    // A merge: the data folder's own entries stay unless the backup has them.
    Detail::ReplaceFolder(folders.data, [&](const std::string& staging) {
      Detail::TreeCopyOptions own;
      own.keepSpecialFiles = true;
      own.stop = stop;
      if (IsFolder(folders.data)) Detail::CopyTree(folders.data, staging, own);
      Detail::TreeCopyOptions fromBackup;
      fromBackup.overwrite = true;
      fromBackup.stop = stop;
      Detail::CopyTree(folders.backup, staging, fromBackup);
    });
    Detail::ClearRestoreJournal();
    return Result::Done;
  } catch (const OperationCancelledError&) {
    return Result::Cancelled;
  } catch (const std::exception& error) {
    std::string reason = error.what();
    for (const Detail::SetAsideRecord& record : Detail::PendingRestore())
      reason += "; '" + record.path + "' (" + record.reason + ", kept as '" + record.keptAs + "') is not restored";
    ReportFailure(FailedBackup::Operation::Restore, data, reason, backup);
  } catch (...) {
    ReportFailure(FailedBackup::Operation::Restore, data, "unknown error", backup);
  }
  return Result::Failed;
}

}  // namespace

void Directories::BackupLocalDataFiles() { Backup({}); }

Directories::LocalDataResult Directories::BackupLocalDataFiles(std::stop_token stop) { return Backup(std::move(stop)); }

bool Directories::RestoreLocalDataFiles() { return Restore({}) == Result::Done; }

Directories::LocalDataResult Directories::RestoreLocalDataFiles(std::stop_token stop) {
  return Restore(std::move(stop));
}

void Directories::WaitForBackgroundRemovals() { Detail::WaitForBackgroundRemovals(); }

namespace Detail {

bool FinishPendingRestore() {
  try {
    if (Directories::LocalData().empty()) return false;
    const BackupFolders folders = Folders();
    Recover(folders);
    // A journal write that was cut short leaves its temporary beside the journal.
    OS::RemoveStaleTemporaries(Directories::LocalData(), false);
    if (!RestorePending() && !SetAsideWithoutRestore(folders)) return false;
  } catch (...) {
    return false;
  }
  return Restore({}) == Result::Done;
}

}  // namespace Detail

}  // namespace Halvex::Application
