// Application::Initialize: the host's one call that brings the library up, in eleven steps.
// The first Load of a normal start is guarded by the backup of the user's data folder: when
// it fails, or when it had to set a damaged user file aside, the backup is put back and the
// data loaded again from it, and no new backup replaces the last good one. A restore that an
// earlier start decided on and did not finish is finished before anything reads the folder.

#include <cstddef>
#include <exception>
#include <memory>
#include <utility>

#include "application/core/HostWindow.h"
#include "application/feedback/Reports.h"
#include "application/files/LocalDataBackup.h"
#include "application/files/RestoreJournal.h"
#include "halvex/application/application/Lifecycle.h"
#include "halvex/application/core/EasterEggs.h"
#include "halvex/application/core/Info.h"
#include "halvex/application/core/UserFileReports.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/files/RecentCommands.h"
#include "halvex/application/files/RecentFiles.h"
#include "halvex/application/images/CustomColors.h"
#include "halvex/application/images/HelpIcon.h"
#include "halvex/application/images/Images.h"
#include "halvex/application/platform/MachineReport.h"
#include "halvex/application/platform/MailSender.h"
#include "halvex/application/platform/TouchWindow.h"

namespace Halvex::Application {
namespace {

// Step 7: the guarded load of a normal start. Answers 1 when the data came from the restored
// backup. `restored`: a pending restore was finished before the start began.
int32_t LoadWithBackup(bool restored) {
  const size_t keptAsideBefore = UnreadableFiles().size();
  std::exception_ptr firstError;
  bool keptAside = false;
  try {
    Load();
    // A load that set user files aside went on with defaults; a backup of that folder would
    // replace the last copy that still holds the user's settings. So would one while a
    // restore is still pending, and one of a folder just restored from the backup.
    keptAside = UnreadableFiles().size() > keptAsideBefore;
    if (!keptAside && !restored && !Detail::RestorePending()) Directories::BackupLocalDataFiles();
  } catch (...) {
    firstError = std::current_exception();
  }
  if (!firstError && !keptAside) return restored ? 1 : 0;
  // The restore merges: the files set aside stay beside the restored ones.
  if (Directories::RestoreLocalDataFiles()) {
    // What this load finds unreadable is the backup's own copy: no restore would mend it.
    const Detail::WithoutRestoreJournal backupsOwnCopies;
    Load();  // an error here reaches the host; no new backup either way
    return 1;
  }
  if (firstError) std::rethrow_exception(firstError);
  // No backup to go back to, or it could not be put back (then the journal makes the next
  // start try again): the defaults stand in for the damaged files, and the notices reach the
  // message bar once the host window is stored.
  return restored ? 1 : 0;
}

}  // namespace

int32_t Initialize(std::shared_ptr<Tools::MainForm> mainForm) {
  // Before anything reads the user's data folder.
  const bool restored = Info::RunModeIsNormal() && Detail::FinishPendingRestore();
  Images::Initialize();
  CustomColors::Initialize();
  EasterEggs::Initialize();
  MachineSpec::Initialize();
  TouchWindow::Initialize();
  MailSender::Initialize();

  int32_t result = 0;
  if (Info::RunModeIsNormal()) {
    result = LoadWithBackup(restored);
  } else {
    Load();
  }

  HelpIcon::Load();
  RecentFiles::Load();
  RecentCommands::Load();

  Detail::SetHostWindow(std::move(mainForm), std::make_shared<Tools::FormManager>());
  // What was reported before there was a window (files set aside, failed saves) shows now.
  Detail::DeliverHeldReports();
  return result;
}

}  // namespace Halvex::Application
