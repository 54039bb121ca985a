/*
 * Hosts the program's main window and connects its commands, progress and screen scaling.
 * Menu-independent command names map to handlers in commands_, and the shortcut tool bar runs them
 * through RunCommand. The status bar's progress state governs the rest: while work runs, commands
 * are reported as disabled, Escape is passed to the bar and closing is refused. The first show
 * event starts following the screen's DPI and then raises Shown.
 */
#include "host/DesktopMainWindow.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWindow>

#include "halvex/application/platform/DpiHelper.h"
#include "host/ScreenDpi.h"

namespace Halvex::Desktop {

DesktopMainWindow::DesktopMainWindow()
    : QtFormOf<Tools::MainForm>(static_cast<QWidget&>(*this)),
      messages_(new MessageBarDock(this)),
      central_(new QWidget(this)),
      toolBar_(new QToolBar(tr("Shortcuts"), this)) {
  setObjectName("MainWindow");
  setCentralWidget(central_);
  addToolBar(Qt::TopToolBarArea, toolBar_);
  addDockWidget(Qt::BottomDockWidgetArea, messages_);
  status_ = std::make_unique<DesktopStatusBar>(*statusBar(), std::vector<QWidget*>{menuBar(), toolBar_, central_});
  shortcuts_ = std::make_shared<ShortcutToolBar>(
      *toolBar_, [this](const std::string& command, const std::optional<std::string>& argument) {
        RunCommand(command, argument);
      });
  shortcuts_->SetDpi(Application::DpiHelper::DeviceDpi());
  // Escape during work is the library's escape key (it asks the bar whether it was pressed).
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // Escape then works whichever of the program's windows is active; without running work the
  // handler does nothing.
  escape->setContext(Qt::ApplicationShortcut);
  connect(escape, &QShortcut::activated, this, [this] {
    if (status_->EnabledProgress()) status_->EscapeKeyDown();
  });
}

DesktopMainWindow::~DesktopMainWindow() = default;

void DesktopMainWindow::RegisterCommand(const std::string& command, CommandHandler handler) {
  // Registering a command again replaces its handler.
  commands_[command] = std::move(handler);
}

void DesktopMainWindow::RunCommand(const std::string& command, const std::optional<std::string>& argument) {
  const auto handler = commands_.find(command);
  if (handler == commands_.end()) {
    messages_->Warning("The command " + command + " is not available in this program");
    return;
  }
  handler->second(argument);
}

void DesktopMainWindow::OnCommandStatus(const std::string& command, Tools::CommandStatus& status) {
  status.SetEnabled(commands_.count(command) != 0 && !status_->EnabledProgress());
}

bool DesktopMainWindow::OpenHyperLink(const std::string& path) {
  const QString target = Q(path);
  // Only a text with "://" is read as a URL. A path such as C:/plans/a.txt would otherwise have
  // its drive letter taken for a scheme.
  const QUrl url = target.contains("://") ? QUrl(target) : QUrl::fromLocalFile(target);
  return QDesktopServices::openUrl(url);
}

void DesktopMainWindow::AddOpenFileProcessByIdle(const std::string& filename) {
  // A zero timer runs once the event loop is idle again.
  QTimer::singleShot(0, this, [this, filename] {
    if (openFile_)
      openFile_(filename);
    else
      messages_->Warning("Cannot open " + filename + ": this program opens no drawings");
  });
}

Tools::DialogResult DesktopMainWindow::ShowDialog(Tools::IWin32Window*) {
  // The main window is not a dialog: shown modally, it runs until it is closed.
  setWindowModality(Qt::ApplicationModal);
  // Qt applies a change of modality only to a hidden window, so it is set before the window is
  // shown.
  show();
  QEventLoop loop;
  modalLoop_ = &loop;
  loop.exec();
  setWindowModality(Qt::NonModal);
  // A window closed without a result counts as cancelled.
  return DialogResult() == Tools::DialogResult::None ? Tools::DialogResult::Cancel : DialogResult();
}

void DesktopMainWindow::ApplyDpi(uint32_t dpi) {
  // The tool bar holds the DPI last applied, so a repeated report of the same value causes no
  // update and no message.
  if (dpi == 0 || dpi == shortcuts_->Dpi()) return;
  ApplyDeviceDpi(dpi);
  shortcuts_->SetDpi(dpi);
  messages_->Normal("The window is now at " + std::to_string(dpi) + " DPI");
}

void DesktopMainWindow::FollowScreen() {
  QWindow* window = windowHandle();
  // The native window does not exist before the window is first shown, which is why showEvent
  // makes this call.
  if (!window) return;
  // A null screen is passed over and the connection to the previous screen stays. Otherwise
  // screenDpi_ holds the one connection in use.
  auto follow = [this](QScreen* screen) {
    if (!screen) return;
    ApplyDpi(DpiOfScreen(*screen));
    // A scaling change on the same screen, too; the screen left behind no longer counts.
    QObject::disconnect(screenDpi_);
    screenDpi_ = connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                         [this, screen] { ApplyDpi(DpiOfScreen(*screen)); });
  };
  connect(window, &QWindow::screenChanged, this, follow);
  // screenChanged reports later moves only, so the present screen is handled here.
  follow(window->screen());
}

void DesktopMainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Showing the window again must not connect to the screen changes a second time or repeat Shown.
  // The DPI is applied before Shown, so its handlers find the window already scaled.
  if (!shownOnce_) {
    shownOnce_ = true;
    FollowScreen();
    Shown.Raise(*this);
  }
}

void DesktopMainWindow::closeEvent(QCloseEvent* event) {
  // No closing while work runs on the window's thread: its cancel button ends it first.
  if (status_->EnabledProgress()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
  if (modalLoop_) modalLoop_->quit();
  // quit only tells the loop to end, so these handlers run before ShowDialog returns to its
  // caller.
  FormClosed.Raise(*this);
}

}  // namespace Halvex::Desktop
