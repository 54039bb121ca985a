// halvex-desktop: the library hosted by a Qt 6 Widgets program. By default it runs on a
// fresh copy of the bundled sample installation; --user (and --install, --common, --temp)
// run it on folders of your own.

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>
#include <exception>
#include <memory>

#include "DesktopApp.h"
#include "DesktopSession.h"
#include "DesktopTour.h"
#include "host/QtConvert.h"
#include "host/ScreenDpi.h"

using namespace Halvex::Desktop;

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("halvex-desktop");
  QApplication::setOrganizationName("Halvex");

  QCommandLineParser parser;
  parser.setApplicationDescription("The Halvex application services in a desktop program");
  parser.addHelpOption();
  const QCommandLineOption install("install", "Installation tree (default: the sample's)", "folder");
  const QCommandLineOption user("user", "Run on this user's data folder (it is written) instead of a copy of the sample",
                                "folder");
  const QCommandLineOption common("common", "Common data folder (default: the sample's)", "folder");
  const QCommandLineOption temp("temp", "Temporary folder (default: a new one)", "folder");
  const QCommandLineOption scratch("scratch", "Where the copy of the sample is made (default: the temporary folder)",
                                   "folder");
  const QCommandLineOption batch("batch", "The batch run mode: no messages, nothing saved");
  const QCommandLineOption tour("tour", "Walk through the program, save screenshots into folder, and end", "folder");
  parser.addOptions({install, user, common, temp, scratch, batch, tour});
  // process() ends the program itself for --help or an unknown option, so the code below sees only
  // options that were parsed.
  parser.process(application);

  Folders folders;
  try {
    // --user decides which options are read: install, common and temp only in this branch, scratch
    // only in the other. An option that was not given arrives as an empty string.
    if (parser.isSet(user)) {
      folders = CompleteFolders({S(parser.value(install)), S(parser.value(user)), S(parser.value(common)),
                                 S(parser.value(temp))});
    } else {
      std::string root;
      folders = CopyOfSample(S(parser.value(scratch)), root);
      std::printf("halvex-desktop: running on a copy of the sample in %s\n", root.c_str());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "halvex-desktop: %s\n", e.what());
    // 2 is kept for folders that could not be prepared; a failed start, tour or shut-down ends
    // with 1.
    return 2;
  }
  // The event loop may run for a long time, and piped output is buffered, so the folder's path is
  // written out now.
  std::fflush(stdout);

  const auto mode = parser.isSet(batch) ? Halvex::Application::RunModeFlags::Batch : Halvex::Application::RunModeFlags::Normal;
  DesktopSession session(folders, mode);
  auto window = std::make_shared<DesktopMainWindow>();
  // Declared after the session it is given, so it is destroyed before it.
  DesktopApp app(window, session);
  try {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the session starts at 96 DPI.
    session.Start(window, screen ? DpiOfScreen(*screen) : 96);
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, "halvex-desktop", QString("The program could not start:\n%1").arg(e.what()));
    return 1;
  }
  app.AfterStart();
  window->resize(1000, 700);
  window->show();

  int exitCode = 0;
  if (parser.isSet(tour)) {
    // The callback holds exitCode and window by reference; both live in main's frame until after
    // exec has returned.
    StartTour(app, parser.value(tour), [&](bool ok, const QString& error) {
      if (!ok) {
        std::fprintf(stderr, "halvex-desktop: the tour failed: %s\n", error.toLocal8Bit().constData());
        exitCode = 1;
      } else {
        std::printf("halvex-desktop: screenshots in %s\n", parser.value(tour).toLocal8Bit().constData());
      }
      // By Qt's default the event loop ends when the last window is closed, so this is what lets
      // exec return after the tour.
      window->close();
    });
  }
  const int result = application.exec();
  try {
    // Runs after the loop has ended but while the window still exists. An exception here becomes
    // exit code 1, whatever the loop returned.
    session.Stop();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "halvex-desktop: the shut-down failed: %s\n", e.what());
    return 1;
  }
  // Gives up main's own share of the window. Widgets have to be gone before the QApplication,
  // which as the first local is destroyed last.
  window.reset();
  // A failed tour wins over the loop's result: exitCode 1 with result 0 returns 1.
  return exitCode ? exitCode : result;
}
