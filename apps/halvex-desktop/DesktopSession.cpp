/*
 * Prepares the four folders the library runs on and takes the library through its start and
 * shut-down around the main window. Folders come from CopyOfSample, which makes a scratch copy, or
 * from CompleteFolders, which fills the gaps in those given; both return paths with a trailing
 * separator, which later code relies on when it appends names. Start then makes the set-up calls
 * ahead of App::Initialize, and Stop undoes them, letting go of the window on success and on
 * failure alike.
 */
#include "DesktopSession.h"

#include <filesystem>
#include <random>
#include <stdexcept>

#include "halvex/application/application/CommandInfosResource.h"
#include "halvex/application/application/Lifecycle.h"
#include "halvex/application/core/Info.h"
#include "halvex/application/core/MainWindow.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/platform/MachineInfo.h"
#include "halvex/application/platform/MailSender.h"
#include "halvex/application/platform/MachineReport.h"
#include "halvex/os/ExclusiveCreate.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/os/System.h"
#include "halvex/os/Utf8Path.h"
#include "halvex/tools/host/Form.h"
#include "host/DesktopDialog.h"
#include "host/DesktopMainWindow.h"
#include "host/DesktopServices.h"
#include "host/ScreenDpi.h"

namespace Halvex::Desktop {
namespace fs = std::filesystem;
namespace App = Halvex::Application;

namespace {

// Throws with the folder's role and path. The error_code form makes an unreadable path count as
// missing instead of raising a different exception.
void RequireFolder(const std::string& what, const std::string& path) {
  std::error_code ec;
  if (!fs::is_directory(OS::PathFromUtf8(path), ec)) throw std::runtime_error(what + " not found: " + path);
}

// Creates a folder with a random eight-character ending, such as prefix-k3x09abz, and returns it
// without a trailing separator. Creation is the test for a free name, so no gap lies between
// checking and taking it; after 100 failures it throws.
std::string NewFolder(const std::string& prefix) {
  static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  std::mt19937 generator(device());
  // Both bounds are inclusive: 36 characters and the closing null make sizeof 37, so the last
  // index is 35, the digit 9.
  std::uniform_int_distribution<size_t> pick(0, sizeof(letters) - 2);
  // A name someone else took (or planted) is never used: try another.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string path = prefix + "-";
    for (int i = 0; i < 8; ++i) path += letters[pick(generator)];
    if (OS::CreateDirectoryExclusive(path)) return path;
  }
  throw std::runtime_error("cannot create a new folder named " + prefix + "-...");
}

}  // namespace

// Adds a separator just where none ends the path, so calling it twice changes nothing. An empty
// path becomes a lone separator, so callers must rule out empty input first.
std::string AsFolder(std::string path) {
  if (path.empty() || !OS::IsPathSeparator(path.back())) path += OS::PathSeparator;
  return path;
}

std::string SampleFolder() {
  std::error_code ec;
  const fs::path exe = OS::PathFromUtf8(OS::CurrentSystem().ExecutablePath());
  // Two levels up from the program: /opt/app/bin/program leads to /opt/app/share/halvex/sample. A
  // sample counts as present when it has an install folder.
  const fs::path installed = exe.parent_path().parent_path() / "share" / "halvex" / "sample";
  if (fs::is_directory(installed / "install", ec)) return AsFolder(OS::Utf8FromPath(installed.lexically_normal()));
#ifdef HALVEX_SOURCE_SAMPLE_DIR
  // Tried second, so an installed sample wins over the source tree's, and just in builds that
  // define the macro.
  const fs::path source = fs::absolute(OS::PathFromUtf8(HALVEX_SOURCE_SAMPLE_DIR), ec).lexically_normal();
  if (!ec && fs::is_directory(source / "install", ec)) return AsFolder(OS::Utf8FromPath(source));
#endif
  throw std::runtime_error("the sample installation is missing (looked in " + OS::Utf8FromPath(installed) + ")");
}

// Throws when no sample is found, no new folder can be made or the copying fails.
Folders CopyOfSample(const std::string& parent, std::string& root) {
  const fs::path base = parent.empty() ? fs::temp_directory_path() : OS::PathFromUtf8(parent);
  // Set before the copying, so the caller knows which folder was created even if the copy throws.
  root = AsFolder(NewFolder(OS::Utf8FromPath(base / "halvex-desktop")));
  fs::copy(OS::PathFromUtf8(SampleFolder()), OS::PathFromUtf8(root + "sample"), fs::copy_options::recursive);
  Folders folders{root + "sample/install/", root + "sample/user/", root + "sample/common/", root + "sample/temp/"};
  // The sample may come without a temp folder; an existing one is no error.
  fs::create_directories(OS::PathFromUtf8(folders.Temp));
  return folders;
}

Folders CompleteFolders(const Folders& given) {
  Folders folders = given;
  // Checked before AsFolder, which would turn the empty path into a lone separator, that is, the
  // root folder. The sample never stands in for the user's folder.
  if (folders.User.empty()) throw std::runtime_error("no user's data folder given");
  if (folders.Install.empty() || folders.Common.empty()) {
    const std::string sample = SampleFolder();
    if (folders.Install.empty()) folders.Install = sample + "install";
    if (folders.Common.empty()) folders.Common = sample + "common";
  }
  folders.Install = AsFolder(folders.Install);
  folders.User = AsFolder(folders.User);
  folders.Common = AsFolder(folders.Common);
  // A new folder is made per call, so two running programs given no temporary folder do not share
  // one.
  if (folders.Temp.empty()) {
    folders.Temp = AsFolder(NewFolder(OS::Utf8FromPath(fs::temp_directory_path() / "halvex-desktop-temp")));
  } else {
    folders.Temp = AsFolder(folders.Temp);
  }
  // Checked after completion, so folders taken from the sample are tested like those given.
  RequireFolder("installation folder", folders.Install);
  RequireFolder("user's data folder", folders.User);
  RequireFolder("common data folder", folders.Common);
  RequireFolder("temporary folder", folders.Temp);
  return folders;
}

DesktopSession::DesktopSession(Folders folders, App::RunModeFlags runMode)
    : folders_(std::move(folders)), runMode_(runMode) {}

// Covers an owner that did not call Stop. Exceptions end here because one leaving a destructor
// would terminate the process.
DesktopSession::~DesktopSession() {
  if (!started_) return;
  try {
    Stop();
  } catch (...) {
    // A failed save was reported on the way; the process is ending anyway.
  }
}

// The folders come first, then the program's details, the display scale and the services, and
// App::Initialize last, with all of that in place. The session shares the window until Stop.
int DesktopSession::Start(std::shared_ptr<DesktopMainWindow> window, uint32_t screenDpi) {
  window_ = std::move(window);
  // The display-name lookup may be slow: it runs while the rest is set up.
  if (runMode_ == App::RunModeFlags::Normal) App::MachineInfo::BackgroundCreateAccountName();
  App::Directories::Initialize(folders_.Install, folders_.User, folders_.Common, folders_.Temp);
  App::Info::Initialize(runMode_, "Halvex", "Building services CAD", "Halvex Building Services", "Halvex", "1.6.1",
                        0x01060100u, "2024.04", "64", "Desktop", "EN", 0);
  // The library's display is the screen the window opens on (DpiHelper::Initialize too).
  ApplyDeviceDpi(screenDpi);
  window_->Shortcuts().SetDpi(screenDpi);
  // This platform ships the command table beside the program rather than inside it.
  App::SetCommandInfosResource(folders_.Install + "CommandInfos_EN.xml");
  App::MachineInfo::Initialize("en-US", nullptr);
  App::MachineSpec::Initialize();
  App::MailSender::Initialize();
  // Shown before every hand-over to the mail program so its window comes up in front: an
  // invisible dialog, which the library closes once it is shown.
  App::MailSender::SetTransparentDialogFactory([]() -> std::unique_ptr<Tools::Form> {
    auto dialog = std::make_unique<DesktopDialog>("MailHandOver", "");
    dialog->setWindowOpacity(0.0);
    dialog->setWindowFlag(Qt::FramelessWindowHint, true);
    return dialog;
  });
  InstallDesktopServices();
  // Remembers how many unreadable files were already listed, so that those found by Initialize can
  // be told apart.
  unreadableBefore_ = App::UnreadableFiles().size();
  // Set ahead of Initialize, so that a start that throws halfway is still cleaned up by Stop or
  // the destructor.
  started_ = true;
  result_ = App::Initialize(window_);
  Tools::Form::SetActiveForm(window_);
  const auto unreadable = App::UnreadableFiles();
  // Keeps the entries added since the count: with 2 before and 5 now, the last 3. The minimum
  // keeps the start within the list should it have become shorter.
  setAside_.assign(unreadable.begin() + static_cast<std::ptrdiff_t>(std::min(unreadableBefore_, unreadable.size())),
                   unreadable.end());
  return result_;
}

void DesktopSession::Stop() {
  if (!started_) return;
  // Cleared first, so that the destructor does not repeat the shut-down after a failure here.
  started_ = false;
  try {
    App::Terminate();
    if (App::Info::RunModeIsNormal()) App::MachineInfo::Terminate();
    // The old folders a backup or restore swapped out are removed in the background.
    App::Directories::WaitForBackgroundRemovals();
  } catch (...) {
    // The same release as on the normal path below, done before the exception goes on to the
    // caller; a change to one belongs in the other.
    Tools::Form::SetActiveForm(nullptr);
    App::ReleaseMainForm();
    window_.reset();
    RemoveDesktopServices();
    throw;
  }
  Tools::Form::SetActiveForm(nullptr);
  // The window goes before the QApplication does: the library keeps no copy.
  App::ReleaseMainForm();
  window_.reset();
  RemoveDesktopServices();
}

}  // namespace Halvex::Desktop
