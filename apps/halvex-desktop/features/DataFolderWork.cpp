/*
 * Carries out the four long jobs on the user's data folder, namely backup, restore, archiving and
 * extracting, and turns each ending into a message and a WorkResult. Backup and restore run on a
 * worker thread while a nested event loop keeps the window alive; the ZIP jobs are called directly
 * and report progress from 0 to 100. Each job opens a CancellableWork scope on the status bar and
 * passes its stop token to the library, which is how the cancel button reaches the work.
 */
#include "features/DataFolderWork.h"

#include <QEventLoop>
#include <QTimer>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

#include "halvex/application/application/Lifecycle.h"
#include "halvex/application/core/UserFileReports.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/files/Zip.h"
#include "halvex/application/feedback/Message.h"
#include "halvex/os/Utf8Path.h"
#include "host/DesktopMainWindow.h"

namespace Halvex::Desktop {
namespace fs = std::filesystem;
namespace App = Halvex::Application;

namespace {

// An error ends the walk and gives the count so far, so a missing folder counts as 0. A failed
// test of one entry does not end it, as the next step resets the error code.
size_t FileCount(const std::string& folder) {
  size_t count = 0;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(OS::PathFromUtf8(folder), ec); !ec && it != fs::end(it);
       it.increment(ec))
    if (it->is_regular_file(ec)) ++count;
  return count;
}

// Runs work on a worker thread while the window's thread keeps the bar moving.
template <typename Result>
Result OnWorker(DesktopMainWindow& window, const std::string& message, std::function<Result()> work) {
  DesktopStatusBar& bar = window.Status();
  bar.StartProgress(false, message, 0, 0, 0, 0, 1);  // no range: a busy bar; cancel from the scope
  // The task stores the result or the exception for the future. The future must be taken before
  // the task moves into the thread, as a moved-from task has none to give.
  std::packaged_task<Result()> task(std::move(work));
  std::future<Result> done = task.get_future();
  std::thread worker(std::move(task));
  QEventLoop loop;
  QTimer poll;
  // Polling is used because a quit sent before exec has no effect: work that finishes at once is
  // still noticed at the first tick. The wait of zero seconds only looks and does not block the
  // window.
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done.wait_for(std::chrono::seconds(0)) == std::future_status::ready) loop.quit();
  });
  poll.start(15);
  // The window is disabled but for the status bar, whose cancel button stays usable.
  loop.exec();
  // The result is ready by now, so the join is short; it is required, because destroying a
  // joinable thread terminates the process.
  worker.join();
  bar.EndProgress(true);
  // An exception from the work is thrown again here, after the thread is joined and the progress
  // has ended, so neither is left behind.
  return done.get();
}

// Shows the text at the level that fits the outcome and returns the same text, so caller and user
// are told the same.
WorkResult Report(DesktopMainWindow& window, WorkOutcome outcome, const std::string& text) {
  if (outcome == WorkOutcome::Done)
    window.MessageBar().Information(text, true);
  else if (outcome == WorkOutcome::Cancelled)
    window.MessageBar().Warning(text);
  else
    window.MessageBar().Error(text);
  return {outcome, text};
}

// Plain joining: LocalData has to end with a separator.
std::string Beside(const std::string& name) { return App::Directories::LocalData() + name; }

}  // namespace

// The reason the library recorded for the last failed backup or restore.
std::string LastFailure() {
  const auto failures = App::FailedBackups();
  if (failures.empty()) return "the library gave no reason";
  const App::FailedBackup& last = failures.back();
  return last.Reason + (last.KeptBackup.empty() ? "" : " (the backup kept was made " + last.KeptBackup + ")");
}

using LocalDataResult = App::Directories::LocalDataResult;

WorkResult BackupNow(DesktopMainWindow& window) {
  const std::string source = App::Directories::LocalDataFiles();
  const std::string backup = Beside("Files_Backup");
  // Opened before the work starts, so that its token exists to be handed over, and kept until the
  // result is reported.
  DesktopStatusBar::CancellableWork cancellable(window.Status());
  const std::stop_token stop = cancellable.Token();
  const LocalDataResult result = OnWorker<LocalDataResult>(
      window, "Backing up the user's data folder", [stop] { return App::Directories::BackupLocalDataFiles(stop); });
  // Failed leaves the switch for the return below, where the library's reason is added. Having
  // nothing to back up also counts as a failure to the caller.
  switch (result) {
    case LocalDataResult::Done:
      return Report(window, WorkOutcome::Done,
                    "Backed up " + source + " to " + backup + " (" + std::to_string(FileCount(backup)) + " files)");
    case LocalDataResult::Cancelled:
      return Report(window, WorkOutcome::Cancelled, "The backup was cancelled; the earlier backup is as it was");
    case LocalDataResult::NothingToDo:
      return Report(window, WorkOutcome::Failed, "There is no data folder to back up: " + source);
    case LocalDataResult::Failed: break;
  }
  return Report(window, WorkOutcome::Failed, "The backup could not be made in " + backup + ": " + LastFailure());
}

// Has two stages: the folder is put back on the worker, then the settings are read again on this
// thread. Only Done reaches the second stage; the other results return from the switch.
WorkResult RestoreBackup(DesktopMainWindow& window) {
  const std::string backup = Beside("Files_Backup");
  DesktopStatusBar::CancellableWork cancellable(window.Status());
  const std::stop_token stop = cancellable.Token();
  const LocalDataResult result = OnWorker<LocalDataResult>(
      window, "Restoring the user's data folder", [stop] { return App::Directories::RestoreLocalDataFiles(stop); });
  switch (result) {
    case LocalDataResult::Done: break;
    case LocalDataResult::Cancelled:
      return Report(window, WorkOutcome::Cancelled, "The restore was cancelled; the user's folder is as it was");
    case LocalDataResult::NothingToDo:
      return Report(window, WorkOutcome::Failed, "There is no backup to restore: " + backup + " is missing");
    case LocalDataResult::Failed:
      return Report(window, WorkOutcome::Failed,
                    "The backup could not be put back; the user's folder is as it was: " + LastFailure());
  }
  // What is in memory is the folder as it was: read the restored files, so the shut-down
  // saves them rather than the old values.
  try {
    App::Load();
  } catch (const std::exception& e) {
    // The files on disk are already the restored ones at this point, so the message tells this
    // case apart from a restore that did not happen.
    return Report(window, WorkOutcome::Failed, std::string("The backup was put back but could not be read: ") + e.what());
  }
  return Report(window, WorkOutcome::Done, "Restored the user's data folder from " + backup);
}

WorkResult ZipDataFolder(DesktopMainWindow& window, const std::string& archive) {
  const std::string source = App::Directories::LocalDataFiles();
  try {
    // The scope lies inside the try block, so it has ended by the time a handler below reports.
    DesktopStatusBar::CancellableWork cancellable(window.Status());
    App::Zip::Compress(source, archive, "", "Compressing the user's data folder", 0, 100, false, false,
                       cancellable.Token());
  } catch (const App::Zip::CancelledError&) {
    std::error_code ec;
    // Tells the two messages apart: a file still at the path after a cancel is taken to be the
    // earlier archive, and no file means that nothing was written.
    const bool left = fs::exists(OS::PathFromUtf8(archive), ec);
    return Report(window, WorkOutcome::Cancelled,
                  "The archive was cancelled" + std::string(left ? "; the earlier " + archive + " is unchanged"
                                                                 : "; nothing was written"));
  } catch (const std::exception& e) {
    return Report(window, WorkOutcome::Failed, std::string("The archive could not be made: ") + e.what());
  }
  std::error_code ec;
  return Report(window, WorkOutcome::Done,
                "Archived " + source + " to " + archive + " (" +
                    std::to_string(fs::file_size(OS::PathFromUtf8(archive), ec)) + " bytes)");
}

// Does not throw for a failed extraction; the ending is in the returned WorkResult.
WorkResult ExtractArchive(DesktopMainWindow& window, const std::string& archive, const std::string& folder) {
  try {
    DesktopStatusBar::CancellableWork cancellable(window.Status());
    App::Zip::Decompress(archive, folder, "", "Extracting " + OS::Utf8FromPath(OS::PathFromUtf8(archive).filename()), 0,
                         100, cancellable.Token());
  } catch (const App::Zip::CancelledError&) {
    return Report(window, WorkOutcome::Cancelled,
                  "The extraction was cancelled; the files extracted before it are complete, none is partial");
  } catch (const App::Zip::PasswordError& e) {
    return Report(window, WorkOutcome::Failed, std::string("The archive needs a password: ") + e.what());
  } catch (const std::exception& e) {
    return Report(window, WorkOutcome::Failed, std::string("The archive could not be extracted: ") + e.what());
  }
  return Report(window, WorkOutcome::Done, "Extracted " + archive + " into " + folder);
}

}  // namespace Halvex::Desktop
