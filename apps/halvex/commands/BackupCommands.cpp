// halvex backup / restore: the start-up backup of the user's data folder ("Files_Backup"
// beside it) and putting it back, with what each copied.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <memory>

#include "Folders.h"
#include "Session.h"
#include "Utf8Path.h"
#include "commands/Commands.h"
#include "commands/FileSnapshot.h"
#include "commands/Report.h"
#include "halvex/application/core/UserFileReports.h"
#include "halvex/application/files/Directories.h"

namespace Halvex::Cli {
namespace fs = std::filesystem;

namespace {

using Terminal::Console;
using Terminal::Tone;

// "n new, m changed, k unchanged" of after against before.
std::string Counts(const FileSnapshot& before, const FileSnapshot& after) {
  // Whatever Changes does not call "new" counts as changed, and the rest of after is unchanged: 10
  // files with 2 new and 3 changed leave 5.
  int added = 0, changed = 0;
  for (const auto& [path, what] : Changes(before, after)) (what == "new" ? added : changed)++;
  const int same = static_cast<int>(after.size()) - added - changed;
  return std::to_string(added) + " new, " + std::to_string(changed) + " changed, " + std::to_string(same) +
         " unchanged";
}

// The library's account of the last backup or restore that failed, when there is one.
void ThrowIfFailed() {
  // Returns quietly when no failure is recorded, so callers can run it after every operation and
  // go on to their own checks. The newest record is at the back; the kept backup is mentioned only
  // when the record names one.
  const auto failures = Application::FailedBackups();
  if (failures.empty()) return;
  const Application::FailedBackup& failure = failures.back();
  const bool restore = failure.Kind == Application::FailedBackup::Operation::Restore;
  throw CommandError(std::string(restore ? "the backup could not be put back over " : "the backup could not be made in ") +
                     failure.Path + ": " + failure.Reason +
                     (failure.KeptBackup.empty() ? "" : "; the backup of " + failure.KeptBackup + " is kept"));
}

// name is appended directly, so LocalData() has to end in a separator.
std::string Beside(const std::string& name) {
  return AsFolder(Application::Directories::LocalData() + name);
}

// scratch is declared first and so destroyed last, also when a CommandError leaves the function.
// SetUpLibrary must run before any Directories call, because the paths come from the folders given
// to it. No Session is started, so no main window is involved.
void Backup(const FolderOptions& options) {
  ScratchFolder scratch("halvex-backup", false);
  SetUpLibrary(Resolve(options, Access::Write, scratch), Application::RunModeFlags::Batch);
  const std::string source = Application::Directories::LocalDataFiles();
  std::error_code ec;
  // The error_code overload makes an unreadable or missing path answer false, so the user gets
  // this message and not a filesystem exception.
  if (!fs::is_directory(OS::PathFromUtf8(source), ec)) throw CommandError("the user's data folder has no Files/: " + source);
  const std::string backup = Beside("Files_Backup");
  // Taken before BackupLocalDataFiles replaces the old backup, as the counts compare the two.
  const FileSnapshot before = TakeSnapshot(backup);
  Application::Directories::BackupLocalDataFiles();
  Application::Directories::WaitForBackgroundRemovals();  // the old backup, before the program ends
  ThrowIfFailed();
  const FileSnapshot after = TakeSnapshot(backup);
  // Catches a failure that left no record. An empty backup is accepted only when the source has no
  // files either.
  if (!fs::is_directory(OS::PathFromUtf8(backup), ec) || (after.empty() && !TakeSnapshot(source).empty()))
    throw CommandError("the backup could not be made in " + backup);
  Row("backed up", source, 12, Tone::Path);
  Row("into", backup, 12, Tone::Path);
  Row("files", std::to_string(after.size()) + " (" + Counts(before, after) + ")", 12, Tone::Good);
}

void Restore(const FolderOptions& options) {
  ScratchFolder scratch("halvex-restore", false);
  SetUpLibrary(Resolve(options, Access::Write, scratch), Application::RunModeFlags::Batch);
  const std::string target = Application::Directories::LocalDataFiles();
  const std::string backup = Beside("Files_Backup");
  const std::string kept = Beside("Files_ErrorBackup");
  std::error_code ec;
  if (!fs::is_directory(OS::PathFromUtf8(backup), ec)) throw CommandError("there is no backup to restore: " + backup + " is missing");
  // Remembered before the restore, so that the "kept" row appears only if this run created the
  // folder and not for one left by an earlier run.
  const bool hadKept = fs::is_directory(OS::PathFromUtf8(kept), ec);
  const FileSnapshot before = TakeSnapshot(target);
  const bool restored = Application::Directories::RestoreLocalDataFiles();
  Application::Directories::WaitForBackgroundRemovals();
  // A recorded failure gives the more exact reason and throws first; the general message is used
  // only when there is no record.
  if (!restored) {
    ThrowIfFailed();
    throw CommandError("the backup could not be put back; the user's folder is as it was: " + target);
  }
  Row("restored", backup, 12, Tone::Path);
  Row("over", target, 12, Tone::Path);
  Row("files", Counts(before, TakeSnapshot(target)), 12, Tone::Good);
  if (!hadKept && fs::is_directory(OS::PathFromUtf8(kept), ec)) Row("kept", "the folder as it was: " + kept, 12, Tone::Path);
}

}  // namespace

void AddBackupCommands(CLI::App& app) {
  // The parser fills this struct after the function has returned. The copies of the pointer held
  // by the two callbacks keep it alive until then, so a plain local would not do.
  auto options = std::make_shared<FolderOptions>();
  CLI::App* backup = app.add_subcommand("backup", "Back up the user's data folder (Files_Backup beside it)");
  AddFolderOptions(*backup, *options);
  // CLI11 runs the callback once the command's options are parsed, so Backup sees the folders the
  // user named.
  backup->callback([options] { Backup(*options); });
  CLI::App* restore = app.add_subcommand("restore", "Put the backup back over the user's data folder (merging)");
  AddFolderOptions(*restore, *options);
  restore->callback([options] { Restore(*options); });
}

}  // namespace Halvex::Cli
