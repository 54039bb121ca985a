#include "features/DataFolderWork.h"

#include <QEventLoop>
#include <QTimer>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

#include "halvex/application/application/Lifecycle.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/files/Zip.h"
#include "halvex/application/feedback/Message.h"
#include "halvex/os/Utf8Path.h"
#include "host/DesktopMainWindow.h"

namespace Halvex::Desktop {
namespace fs = std::filesystem;
namespace App = Halvex::Application;

namespace {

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
  bar.StartProgress(false, message, 0, 0, 0, 0, 1);  // no range: a busy bar
  std::packaged_task<Result()> task(std::move(work));
  std::future<Result> done = task.get_future();
  std::thread worker(std::move(task));
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done.wait_for(std::chrono::seconds(0)) == std::future_status::ready) loop.quit();
  });
  poll.start(15);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  worker.join();
  bar.EndProgress(true);
  return done.get();
}

WorkResult Report(DesktopMainWindow& window, WorkOutcome outcome, const std::string& text) {
  if (outcome == WorkOutcome::Done)
    window.MessageBar().Information(text, true);
  else if (outcome == WorkOutcome::Cancelled)
    window.MessageBar().Warning(text);
  else
    window.MessageBar().Error(text);
  return {outcome, text};
}

std::string Beside(const std::string& name) { return App::Directories::LocalData() + name; }

}  // namespace

WorkResult BackupNow(DesktopMainWindow& window) {
  const std::string source = App::Directories::LocalDataFiles();
  const std::string backup = Beside("Files_Backup");
  std::error_code ec;
  const auto before = fs::last_write_time(OS::PathFromUtf8(backup), ec);
  const bool hadBackup = !ec;
  // The backup never throws: a backup folder that is missing or unchanged is its failure.
  const bool made = OnWorker<bool>(window, "Backing up the user's data folder", [&] {
    App::Directories::BackupLocalDataFiles();
    std::error_code after;
    const auto written = fs::last_write_time(OS::PathFromUtf8(backup), after);
    return !after && (!hadBackup || written != before);
  });
  if (!made) return Report(window, WorkOutcome::Failed, "The backup could not be made in " + backup);
  return Report(window, WorkOutcome::Done,
                "Backed up " + source + " to " + backup + " (" + std::to_string(FileCount(backup)) + " files)");
}

WorkResult RestoreBackup(DesktopMainWindow& window) {
  const std::string backup = Beside("Files_Backup");
  std::error_code ec;
  if (!fs::is_directory(OS::PathFromUtf8(backup), ec))
    return Report(window, WorkOutcome::Failed, "There is no backup to restore: " + backup + " is missing");
  const bool restored =
      OnWorker<bool>(window, "Restoring the user's data folder", [] { return App::Directories::RestoreLocalDataFiles(); });
  if (!restored)
    return Report(window, WorkOutcome::Failed,
                  "The backup could not be put back; the user's folder is as it was: " + App::Directories::LocalDataFiles());
  // What is in memory is the folder as it was: read the restored files, so the shut-down
  // saves them rather than the old values.
  try {
    App::Load();
  } catch (const std::exception& e) {
    return Report(window, WorkOutcome::Failed, std::string("The backup was put back but could not be read: ") + e.what());
  }
  return Report(window, WorkOutcome::Done, "Restored the user's data folder from " + backup);
}

WorkResult ZipDataFolder(DesktopMainWindow& window, const std::string& archive) {
  const std::string source = App::Directories::LocalDataFiles();
  try {
    DesktopStatusBar::CancellableWork cancellable(window.Status());
    App::Zip::Compress(source, archive, "", "Compressing the user's data folder", 0, 100, false, false,
                       cancellable.Token());
  } catch (const App::Zip::CancelledError&) {
    std::error_code ec;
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
