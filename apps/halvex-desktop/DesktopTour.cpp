/*
 * Plays a fixed script through the program's windows, saving a picture of each and a list of the
 * pictures' expected sizes. StartTour waits for the event loop, then runs the steps one after
 * another on the window's thread; each step opens a window, fills it and hands it to Grab, which
 * also notes a manifest line. The first step that throws ends the tour, and its text goes to the
 * done callback.
 */
#include "DesktopTour.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "DesktopApp.h"
#include "features/DataFolderWork.h"
#include "features/IconBrowser.h"
#include "features/MachineReportDialog.h"
#include "features/SettingsEditor.h"
#include "halvex/application/feedback/Message.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/platform/DpiHelper.h"
#include "host/QtConvert.h"

namespace Halvex::Desktop {
namespace App = Halvex::Application;

namespace {

class Tour {
 public:
  Tour(DesktopApp& app, const QString& folder) : app_(app), folder_(folder) {}

  // The manifest is written last, so a tour that throws earlier does not write one.
  void Run() {
    if (!QDir().mkpath(folder_)) throw std::runtime_error("cannot create " + S(folder_));
    MainWindow();
    SettingsEditorWindow();
    IconBrowserWindows();
    MachineReportWindow();
    WriteManifest();
  }

 private:
  // Lets pending layout and paint events run before a picture is taken. Each of the five rounds
  // takes about 20 ms at most and ends sooner when nothing is waiting.
  void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
  }

  void Grab(QWidget& widget, const QString& name) {
    Settle();
    const QPixmap picture = widget.grab();
    const QString path = folder_ + "/" + name;
    if (!picture.save(path, "PNG")) throw std::runtime_error("cannot write " + S(path));
    // The window's own size in device pixels, for the check that the picture is all of it.
    const qreal ratio = widget.devicePixelRatioF();
    // A window of 800 by 600 at a ratio of 1.5 is listed as 1200 900. The numbers come from the
    // widget and not from the picture, so the two can be compared.
    manifest_ << QString("%1 %2 %3").arg(name).arg(qRound(widget.width() * ratio)).arg(qRound(widget.height() * ratio));
  }

  void MainWindow() {
    DesktopMainWindow& window = app_.Window();
    App::Message::Error("Route P-12 has no end point: it is not connected to equipment");
    App::Message::Warning("Layer \"Sanitary\" is locked: 4 entities were not moved");
    App::Message::Information("Pressure loss of circuit C-3: 18.4 kPa", true);
    App::Message::Normal("{0} drawings checked in {1}", {App::FormatArgument(12), App::FormatArgument("0.4 s")});
    App::Message::Stock::Warning("Two supports are closer than 300 mm");
    App::Message::Stock::Flush();
    bool grabbed = false;
    // The picture is taken while the archive's progress runs, past its first third.
    window.Status().SetStepObserver([&](int value) {
      // The flag is set before Grab because Grab processes events and may bring the observer back
      // in; a second picture would add a second manifest line.
      if (!grabbed && value >= 35) {
        grabbed = true;
        Grab(window, "main-window.png");
      }
    });
    ZipDataFolder(window, S(QDir(folder_).filePath("user-files.zip")));
    // The observer refers to a local variable and must be gone before this method returns.
    window.Status().SetStepObserver(nullptr);
    // Covers an archive whose progress never reported 35 or more, so the picture is taken in any
    // case.
    if (!grabbed) Grab(window, "main-window.png");
  }

  void SettingsEditorWindow() {
    SettingsEditor editor(&app_.Window());
    // Shown without a modal loop, which would hold up the script until someone closed the window.
    // The edits go in before the grab so that they are in the picture.
    editor.show();
    editor.SetValue("StaticSettings.UndoMaxCount", "120");
    editor.SetValue("StaticSettings.ShowCrossCursor", "False");
    Grab(editor, "settings-editor.png");
    editor.Apply();
    editor.accept();
  }

  // One browser serves both pictures; switching the resolution between the grabs gives each its
  // own file.
  void IconBrowserWindows() {
    IconBrowser browser(&app_.Window(), App::DpiHelper::DeviceDpi());
    browser.show();
    browser.ShowResolution(96);
    Grab(browser, "icons-96.png");
    browser.ShowResolution(144);
    Grab(browser, "icons-144.png");
    browser.accept();
  }

  void MachineReportWindow() {
    MachineReportDialog dialog(&app_.Window());
    dialog.show();
    Grab(dialog, "machine-report.png");
    dialog.accept();
  }

  void WriteManifest() {
    QFile file(folder_ + "/tour.txt");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
      throw std::runtime_error("cannot write " + S(file.fileName()));
    // Declared after the file, so it is destroyed first and flushes its text while the file is
    // still open.
    QTextStream out(&file);
    for (const QString& line : manifest_) out << line << "\n";
  }

  DesktopApp& app_;
  QString folder_;
  QStringList manifest_;
};

}  // namespace

void StartTour(DesktopApp& app, const QString& folder, std::function<void(bool, const QString&)> done) {
  // With the app as context, the timer's call is dropped if the app is destroyed first. Standard
  // exceptions are caught here, since they must not pass through Qt's event loop.
  QTimer::singleShot(200, &app, [&app, folder, done] {
    try {
      Tour(app, folder).Run();
      done(true, {});
    } catch (const std::exception& e) {
      done(false, QString::fromStdString(e.what()));
    }
  });
}

}  // namespace Halvex::Desktop
