#pragma once
// What the program does with the user's data folder, with progress in the status bar:
// backing it up now and putting the backup back (on a worker thread, the bar showing that
// work runs, with cancel through a std::stop_token), a ZIP archive of it and extracting one (the library's progress, with cancel
// through a std::stop_token: a cancelled archive leaves nothing behind and an earlier one
// whole; a cancelled extraction leaves only complete files).

#include <string>

namespace Halvex::Desktop {

class DesktopMainWindow;

enum class WorkOutcome { Done, Cancelled, Failed };

struct WorkResult {
  WorkOutcome Outcome = WorkOutcome::Done;
  std::string Text;  // what the message bar said
};

WorkResult BackupNow(DesktopMainWindow& window);
// Puts the backup back and loads the restored files, so that what is saved at shut-down is
// what was restored.
WorkResult RestoreBackup(DesktopMainWindow& window);
WorkResult ZipDataFolder(DesktopMainWindow& window, const std::string& archive);
WorkResult ExtractArchive(DesktopMainWindow& window, const std::string& archive, const std::string& folder);

}  // namespace Halvex::Desktop
