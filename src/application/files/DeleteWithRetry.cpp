// Deleting files and folders that another program may briefly hold (a virus scanner, an
// indexer): a few tries half a second apart before giving up.

#include <optional>
#include <thread>

#include "application/files/DeleteRetry.h"
#include "halvex/application/files/FileErrors.h"
#include "halvex/application/files/FileTools.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/io/LongPathUtils.h"

namespace Halvex::Application::Detail {
namespace {

using Clock = std::chrono::steady_clock;

RetryClock RealClock() {
  return {[] { return Clock::now(); }, [](std::chrono::milliseconds wait) { std::this_thread::sleep_for(wait); }};
}

// Built on first use, so it is ready even when called during the static initialization of another
// file. Installing and resetting assign to this one object, so a reference from CurrentRetryClock
// sees the change.
RetryClock& InstalledClock() {
  static RetryClock clock = RealClock();
  return clock;
}

const bool registered = Testing::RegisterReset([] { InstalledClock() = RealClock(); });

constexpr std::chrono::milliseconds kRetryWait{500};

}  // namespace

const RetryClock& CurrentRetryClock() { return InstalledClock(); }
void InstallRetryClock(RetryClock clock) { InstalledClock() = std::move(clock); }

void RetryDeleting(const std::function<void()>& attempt, const std::function<bool()>& lastTryNeeded,
                   int retryCount, int timeoutSeconds) {
  const RetryClock& clock = CurrentRetryClock();
  std::optional<Clock::time_point> deadline;
  if (timeoutSeconds > 0) deadline = clock.now() + std::chrono::seconds(timeoutSeconds);
  // A retryCount of 0 or less skips the guarded tries and goes straight to the last one.
  for (int i = 0; i < retryCount; ++i) {
    try {
      attempt();
      return;
    } catch (...) {
      // The wait follows every failure, the final guarded one included, so the last try also comes
      // half a second after the one before it.
      clock.sleep(kRetryWait);
      // The deadline is looked at only between tries; it never interrupts a running one.
      if (deadline && clock.now() > *deadline) break;
    }
  }
  if (lastTryNeeded()) attempt();
}

}  // namespace Halvex::Application::Detail

namespace Halvex::Tools {
namespace {

// A missing file is already deleted, but a missing folder means the path is wrong.
void DeleteFileOnce(const std::string& path) {
  // The path is made absolute first, so a bare file name is checked against its real folder. The
  // error thrown here is retried like any other and reaches the caller only from the last try.
  const std::string folder = LongPathUtils::Path::GetDirectoryName(LongPathUtils::Path::GetFullPath(path));
  if (!folder.empty() && !LongPathUtils::Directory::Exists(folder)) {
    throw Application::DirectoryNotFoundError("Could not find a part of the path '" + path + "'.");
  }
  LongPathUtils::File::Delete(path);
}

// A folder that is already gone counts as deleted, so the try succeeds.
void DeleteDirectoryOnce(const std::string& path) {
  if (LongPathUtils::Directory::Exists(path)) LongPathUtils::Directory::Delete(path, true);
}

}  // namespace

// The last try is always needed here: it either deletes the file or gives the caller the real
// error.
void DeleteFileWithRetry(const std::string& path, int retryCount, int timeoutSeconds) {
  Application::Detail::RetryDeleting([&] { DeleteFileOnce(path); }, [] { return true; }, retryCount,
                                     timeoutSeconds);
}

void DeleteFileWithRetry(const std::string& path) { DeleteFileWithRetry(path, 5, 2); }

// If the folder has vanished despite the failed tries, the last try is skipped and the call
// succeeds.
void DeleteDirectoryWithRetry(const std::string& path, int retryCount, int timeoutSeconds) {
  Application::Detail::RetryDeleting([&] { DeleteDirectoryOnce(path); },
                                     [&] { return LongPathUtils::Directory::Exists(path); }, retryCount,
                                     timeoutSeconds);
}

// Five waits take 2.5 seconds, so the 4 second limit matters only when the tries themselves are
// slow.
void DeleteDirectoryWithRetry(const std::string& path) { DeleteDirectoryWithRetry(path, 5, 4); }

}  // namespace Halvex::Tools
