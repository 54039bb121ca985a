/*
 * Connects the main window to the work it offers: it registers one handler per command id, builds
 * menus that run those ids and puts some of them on the shortcut bar. A menu click travels as an
 * id string through the window's RunCommand to a wrapper that records the id as recently used, and
 * from there to a DesktopApp method or a data folder function. The id string is the link between
 * the parts, so it must be spelled alike in the registration, the menus and the shortcut table.
 * The constructor does the wiring, while AfterStart relies on what the session's start has set up.
 */
#include "DesktopApp.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <filesystem>

#include "features/DataFolderWork.h"
#include "features/IconBrowser.h"
#include "features/MachineReportDialog.h"
#include "features/SettingsEditor.h"
#include "halvex/application/application/ShortcutBar.h"
#include "halvex/application/core/ReferenceData.h"
#include "halvex/application/feedback/MessageBox.h"
#include "halvex/application/feedback/ModalDialog.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/files/RecentCommands.h"
#include "halvex/application/files/RecentFiles.h"
#include "halvex/application/platform/DpiHelper.h"
#include "halvex/os/Utf8Path.h"
#include "host/DesktopMenus.h"
#include "host/QtConvert.h"

namespace Halvex::Desktop {
namespace App = Halvex::Application;
namespace fs = std::filesystem;

namespace {

// The commands this program carries out, in the shortcut bar's order. The first ones are the
// installation's own command ids; the others are the program's, with icons of the store.
struct CommandEntry {
  // Must match an id given to RegisterCommand; it is also the last fallback for the name and the
  // image.
  const char* Id;
  // Null takes the name from the installation's command table, or the id itself when the table has
  // no such command.
  const char* Name;
  // Null takes the image key from the command table, or the id when the command is missing there
  // or has no key.
  const char* Image;
};
// Restoring and extracting are left to the File menu, whereas Cmd.Edit.Copy has its place here and
// in no menu built below.
constexpr CommandEntry shortcutCommands[] = {
    {"Cmd.File.Open", nullptr, nullptr},
    {"Cmd.Tools.Options", "Settings", "Main.LocalSettings"},
    {"Desktop.Backup", "Back Up Now", "Save"},
    {"Desktop.Zip", "ZIP the Data Folder", "File_other"},
    {"Desktop.Icons", "Icon Browser", "Layer"},
    {"Desktop.MachineReport", "Machine Report", "Doc.DocumentSettings"},
    {"Cmd.Edit.Copy", nullptr, nullptr},
};

}  // namespace

// The session is held by reference and has to outlive this object; the window is shared. Nothing
// here asks the session for its folders or result, so the object can be built before the session
// is started.
DesktopApp::DesktopApp(std::shared_ptr<DesktopMainWindow> window, DesktopSession& session)
    : window_(std::move(window)), session_(session) {
  window_->setWindowTitle(tr("Halvex Building Services"));
  // The central widget is the parent and deletes the label with itself, so no pointer is kept.
  auto* welcome = new QLabel(window_->centralWidget());
  welcome->setObjectName("Workspace");
  welcome->setAlignment(Qt::AlignCenter);
  welcome->setWordWrap(true);
  welcome->setText(tr("<h2>Halvex Building Services</h2><p>The library's desktop host. The File menu backs up, "
                      "restores and archives the user's data folder; Tools opens the settings, the icons and the "
                      "machine report.</p>"));
  auto* layout = new QVBoxLayout(window_->centralWidget());
  layout->addWidget(welcome);
  RegisterCommands();
  BuildMenus();
  // The handler holds this object's address, as the registered commands do, so the object must
  // exist for as long as the window can run them.
  window_->SetOpenFileHandler([this](const std::string& path) { OpenFile(path); });
}

// Gives the window the code behind each id. The menus, the recent commands and the shortcut bar
// name commands by id alone, so a new command starts here.
void DesktopApp::RegisterCommands() {
  DesktopMainWindow& w = *window_;
  // Wraps a handler so that its id enters the recent commands before the work starts; a command
  // that is cancelled or fails is listed as well. The optional argument of RunCommand is ignored,
  // as none of these commands takes one.
  auto track = [](const std::string& id, std::function<void()> run) {
    return [id, run](const std::optional<std::string>&) {
      App::RecentCommands::Add(id);
      run();
    };
  };
  w.RegisterCommand("Cmd.File.Open", track("Cmd.File.Open", [this] {
                      DesktopOpenFileDialog dialog;
                      dialog.SetTitle("Open");
                      dialog.SetFilter("Drawings|*.hvx;*.xml|All files|*");
                      if (dialog.ShowDialog(window_.get()) == Tools::DialogResult::OK) OpenFile(dialog.FileName());
                    }));
  w.RegisterCommand("Cmd.Tools.Options", track("Cmd.Tools.Options", [this] { ShowSettingsEditor(); }));
  w.RegisterCommand("Desktop.Backup", track("Desktop.Backup", [this] { BackupNow(*window_); }));
  // The question comes first because a restore replaces newer files; any answer but Yes leaves the
  // folder alone, though the command still counts as recent.
  w.RegisterCommand("Desktop.Restore", track("Desktop.Restore", [this] {
                      if (App::MessageBox::ShowWarningYesNo(
                              "Put the backup back over the user's data folder? Files changed since the backup "
                              "are replaced by their backed-up versions.",
                              "Restore") == Tools::DialogResult::Yes)
                        RestoreBackup(*window_);
                    }));
  w.RegisterCommand("Desktop.Zip", track("Desktop.Zip", [this] { ZipDataFolderAsked(); }));
  w.RegisterCommand("Desktop.Extract", track("Desktop.Extract", [this] { ExtractArchiveAsked(); }));
  w.RegisterCommand("Desktop.Icons", track("Desktop.Icons", [this] { ShowIconBrowser(); }));
  w.RegisterCommand("Desktop.MachineReport", track("Desktop.MachineReport", [this] { ShowMachineReport(); }));
  w.RegisterCommand("Cmd.Edit.Copy", track("Cmd.Edit.Copy", [this] { window_->MessageDock().CopySelection(); }));
}

// Builds the menu bar once. The two recent submenus start out empty and are filled each time they
// are about to open.
void DesktopApp::BuildMenus() {
  DesktopMainWindow& w = *window_;
  // Adds an entry that runs a command by id. The id doubles as the object name, by which the
  // action can be found, and is copied into the handler because the parameter is gone by the time
  // of a click.
  auto add = [&w](QMenu* menu, const QString& text, const std::string& command, const QKeySequence& keys = {}) {
    QAction* action = menu->addAction(text);
    action->setObjectName(Q(command));
    if (!keys.isEmpty()) action->setShortcut(keys);
    QObject::connect(action, &QAction::triggered, &w, [&w, command] { w.RunCommand(command, std::nullopt); });
    return action;
  };
  QMenu* file = w.menuBar()->addMenu(tr("&File"));
  add(file, tr("&Open..."), "Cmd.File.Open", QKeySequence::Open);
  QMenu* recentFiles = file->addMenu(tr("Recent &files"));
  recentFiles->setObjectName("RecentFiles");
  // Filling at this moment shows files opened since the last time without anyone having to tell
  // the menu.
  connect(recentFiles, &QMenu::aboutToShow, this, [this, recentFiles] { FillRecentFiles(*recentFiles); });
  QMenu* recentCommands = file->addMenu(tr("Recent &commands"));
  recentCommands->setObjectName("RecentCommands");
  connect(recentCommands, &QMenu::aboutToShow, this, [this, recentCommands] { FillRecentCommands(*recentCommands); });
  file->addSeparator();
  add(file, tr("&Back up now"), "Desktop.Backup");
  add(file, tr("&Restore the backup..."), "Desktop.Restore");
  file->addSeparator();
  add(file, tr("&ZIP the data folder..."), "Desktop.Zip");
  add(file, tr("E&xtract an archive..."), "Desktop.Extract");
  file->addSeparator();
  QAction* quit = file->addAction(tr("&Quit"));
  quit->setShortcut(QKeySequence::Quit);
  // Quit closes the window instead of ending the application directly, so it takes the same path
  // as the window's own close button.
  connect(quit, &QAction::triggered, &w, &QWidget::close);

  QMenu* tools = w.menuBar()->addMenu(tr("&Tools"));
  add(tools, tr("&Settings..."), "Cmd.Tools.Options");
  add(tools, tr("&Icon browser..."), "Desktop.Icons");
  add(tools, tr("&Machine report..."), "Desktop.MachineReport");

  QMenu* view = w.menuBar()->addMenu(tr("&View"));
  // Qt's own toggle action keeps its check mark in step with the dock, also when the user closes
  // the dock by its button.
  view->addAction(w.MessageDock().toggleViewAction());
  view->addAction(w.Shortcuts().Bar().toggleViewAction());
}

// Starts from an empty menu, since clear also deletes the actions the menu owns; otherwise each
// opening would add the list again. An empty list gets a disabled placeholder.
void DesktopApp::FillRecentFiles(QMenu& menu) {
  menu.clear();
  const std::vector<std::string> names = App::RecentFiles::GetNames();
  if (names.empty()) menu.addAction(tr("(none)"))->setEnabled(false);
  for (size_t i = 0; i < names.size(); ++i) {
    // Copied for the handler, which outlives the local list.
    const std::string name = names[i];
    // Numbers start at 1 and the ampersand makes the first digit the access key: the entry at
    // index 0 reads "1 name" and answers to the key 1.
    QAction* action = menu.addAction(QString("&%1 %2").arg(i + 1).arg(Q(name)));
    connect(action, &QAction::triggered, window_.get(), [this, name] { window_->AddOpenFileProcessByIdle(name); });
  }
}

// Works like FillRecentFiles, but shows a command's name where the table knows it. A click goes
// through RunCommand, so the id is recorded as recent again.
void DesktopApp::FillRecentCommands(QMenu& menu) {
  menu.clear();
  const std::vector<std::string> ids = App::RecentCommands::GetIDs();
  if (ids.empty()) menu.addAction(tr("(none)"))->setEnabled(false);
  const auto infos = App::CommandInfos();
  for (const std::string& id : ids) {
    // Without a command table, or for an id it lacks, info is null and the entry shows the bare
    // id.
    const auto info = infos ? infos->Item(id) : nullptr;
    QAction* action = menu.addAction(info ? Q(info->Name) : Q(id));
    connect(action, &QAction::triggered, window_.get(), [this, id] { window_->RunCommand(id, std::nullopt); });
  }
}

void DesktopApp::AfterStart() {
  const auto infos = App::CommandInfos();
  for (const CommandEntry& entry : shortcutCommands) {
    // The one-argument AddItem takes the command id as the image key; the installation's
    // commands name their image in the command table, so it is passed on here.
    const auto info = infos ? infos->Item(entry.Id) : nullptr;
    // The entry's own name wins, then the table's, then the id. Desktop.Backup shows "Back Up Now"
    // whatever the table holds; Cmd.File.Open, with a null name, shows the table's name.
    const std::string name = entry.Name ? entry.Name : info ? info->Name : entry.Id;
    // Same order as for the name, with one more case: a command found with an empty image key
    // falls through to its id.
    const std::string image = entry.Image ? entry.Image : info && !info->ImageKey.empty() ? info->ImageKey : entry.Id;
    App::ShortcutBar::AddItem(entry.Id, std::nullopt, name, std::nullopt, image);
  }
  ReportStartUp();
}

// Tells the user in the message bar which folder is in use, which files were unreadable and
// whether the backup had to step in. An empty KeptAs means that the damaged file stayed where it
// was.
void DesktopApp::ReportStartUp() {
  const Folders& folders = session_.Paths();
  window_->MessageBar().Normal("The user's data folder is " + folders.User);
  for (const auto& file : session_.SetAside())
    window_->MessageBar().Warning(file.Path + " could not be read; " +
                                  (file.KeptAs.empty() ? "it was left in place and is not written"
                                                       : "it was set aside as " + file.KeptAs));
  if (session_.Result() == 1)
    window_->MessageBar().Warning("The user's data folder was restored from its backup " +
                                  App::Directories::LocalData() + "Files_Backup");
  // The status text repeats the restore, so a result of 1 shows in both places; other results read
  // as ready.
  window_->Status().ShowText(session_.Result() == 1 ? tr("Started: the settings were restored from the backup")
                                                    : tr("Ready"));
}

// Serves the Open command and the window's open-file handler. It checks the path, keeps the recent
// list in step and reports the size.
void DesktopApp::OpenFile(const std::string& path) {
  std::error_code ec;
  // The error_code form gives false instead of throwing for a missing path, and a folder is
  // refused as well. The path then leaves the recent list, so a dead entry disappears after one
  // try.
  if (!fs::is_regular_file(OS::PathFromUtf8(path), ec)) {
    window_->MessageBar().Error("Cannot open " + path + ": no such file");
    App::RecentFiles::Remove(path);
    return;
  }
  App::RecentFiles::Add(path);
  window_->MessageBar().Information("Opened " + path + " (" +
                                        std::to_string(fs::file_size(OS::PathFromUtf8(path), ec)) +
                                        " bytes); this program shows no drawings, it keeps the file in the recent list",
                                    true);
}

// Runs the editor modally and reports only after OK; any other way of closing it ends without a
// message.
void DesktopApp::ShowSettingsEditor() {
  SettingsEditor editor(window_.get());
  App::ModalDialog::Show(editor, "SettingsEditor", true);
  if (editor.DialogResult() == Tools::DialogResult::OK) {
    int changed = 0;
    // Counts keys that differ from their defaults, not keys edited just now: with three already
    // different and one more changed, the message says 4.
    for (const EditableSetting& key : editor.Keys()) changed += key.Differs() ? 1 : 0;
    window_->MessageBar().Information(
        "Settings applied (" + std::to_string(changed) + " keys differ from the defaults); they are saved when the "
        "program ends",
        false);
  }
}

void DesktopApp::ShowIconBrowser() {
  IconBrowser browser(window_.get(), App::DpiHelper::DeviceDpi());
  App::ModalDialog::Show(browser, "IconBrowser", true);
}

void DesktopApp::ShowMachineReport() {
  MachineReportDialog dialog(window_.get());
  App::ModalDialog::Show(dialog, "MachineReport", true);
}

// Asks for the target and does nothing unless the dialog ends with OK. The outcome is reported by
// ZipDataFolder itself.
void DesktopApp::ZipDataFolderAsked() {
  DesktopSaveFileDialog dialog;
  dialog.SetTitle("ZIP the user's data folder");
  dialog.SetFilter("ZIP archives|*.zip");
  // Plain joining works because the session's folder paths carry their trailing separator.
  dialog.SetFileName(session_.Paths().Temp + "user-files.zip");
  if (dialog.ShowDialog(window_.get()) != Tools::DialogResult::OK) return;
  ZipDataFolder(*window_, dialog.FileName());
}

void DesktopApp::ExtractArchiveAsked() {
  DesktopOpenFileDialog dialog;
  dialog.SetTitle("Extract an archive");
  dialog.SetFilter("ZIP archives|*.zip|All files|*");
  if (dialog.ShowDialog(window_.get()) != Tools::DialogResult::OK) return;
  const std::string archive = dialog.FileName();
  // The target is a folder beside the archive named after it without the last extension:
  // /data/user-files.zip goes to /data/user-files/, and a.b.zip to a.b/.
  const fs::path target = OS::PathFromUtf8(archive).parent_path() / OS::PathFromUtf8(archive).stem();
  ExtractArchive(*window_, archive, AsFolder(OS::Utf8FromPath(target)));
}

}  // namespace Halvex::Desktop
