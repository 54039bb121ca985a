// The host interfaces on Qt as the library uses them: messages on the bar, message boxes,
// dialog bounds kept across a restart, tool-bar icons at the screen's DPI.

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <thread>

#include "DesktopFixture.h"
#include "halvex/application/core/ReferenceData.h"
#include "halvex/application/feedback/Message.h"
#include "halvex/application/feedback/MessageBox.h"
#include "halvex/application/feedback/ModalDialog.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "host/DesktopDialog.h"
#include "halvex/application/platform/DpiHelper.h"
#include "host/DesktopServices.h"
#include "host/ScreenDpi.h"

using namespace Halvex;
using namespace Halvex::Desktop;
using namespace Halvex::Desktop::Testing;
namespace App = Halvex::Application;

class HostWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void messagesReachTheBarInOrderWithLevels();
  void newestMessageStaysInView();
  void messageBoxesShowTheirButtonsIconAndAnswer();
  void everyButtonSetAndDefaultIsMapped();
  void dialogBoundsSurviveARestart();
  void toolBarIconsFollowTheDpi();
};

void HostWindowTest::messagesReachTheBarInOrderWithLevels() {
  DesktopFixture program;
  program.Start();
  const size_t before = program.Window().MessageDock().Entries().size();
  App::Message::Error("first: an error");
  App::Message::Warning("second: a warning");
  App::Message::Information("third: information", true);
  App::Message::Normal("fourth: {0} files", {App::FormatArgument(3)});
  // Reported from a worker thread: queued to the window's thread, still in order.
  std::thread([] { App::Message::Warning("fifth: from a worker"); }).join();
  App::Message::Normal("sixth: after the worker");
  QTRY_COMPARE(program.Window().MessageDock().Entries().size(), before + 6);

  const auto entries = program.Window().MessageDock().Entries();
  const std::pair<MessageLevel, std::string> expected[] = {
      {MessageLevel::Error, "first: an error"},       {MessageLevel::Warning, "second: a warning"},
      {MessageLevel::Information, "third: information"}, {MessageLevel::Normal, "fourth: 3 files"},
      {MessageLevel::Warning, "fifth: from a worker"}, {MessageLevel::Normal, "sixth: after the worker"}};
  for (size_t i = 0; i < std::size(expected); ++i) {
    QCOMPARE(static_cast<int>(entries[before + i].Level), static_cast<int>(expected[i].first));
    QCOMPARE(QString::fromStdString(entries[before + i].Text), QString::fromStdString(expected[i].second));
  }
  // The lines are copied with their levels.
  QVERIFY(program.Window().MessageDock().SelectedText().contains("Error: first: an error"));
}

void HostWindowTest::newestMessageStaysInView() {
  DesktopFixture program;
  program.Start();
  for (int i = 0; i < 200; ++i) App::Message::Normal("line " + std::to_string(i));
  QApplication::processEvents();
  QListWidget& list = program.Window().MessageDock().List();
  const QRect last = list.visualItemRect(list.item(list.count() - 1));
  QVERIFY(list.viewport()->rect().intersects(last));
  QCOMPARE(list.item(list.count() - 1)->text(), QString("Normal: line 199"));
}

void HostWindowTest::messageBoxesShowTheirButtonsIconAndAnswer() {
  DesktopFixture program;
  program.Start();
  using B = QMessageBox::StandardButton;
  struct Case {
    const char* name;
    std::function<Tools::DialogResult()> ask;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    B defaultButton;
    B press;
    Tools::DialogResult answer;
  };
  const Case cases[] = {
      {"warning yes/no, No pressed", [] { return App::MessageBox::ShowWarningYesNo("Delete?", "Halvex"); },
       QMessageBox::Warning, B::Yes | B::No, B::Yes, B::No, Tools::DialogResult::No},
      {"question yes/no/cancel, Cancel", [] { return App::MessageBox::ShowQuestionYesNoCancel("Save?", "Halvex"); },
       QMessageBox::Question, B::Yes | B::No | B::Cancel, B::Yes, B::Cancel, Tools::DialogResult::Cancel},
      {"warning retry/cancel, Retry", [] { return App::MessageBox::ShowWarningRetryCancel("Locked", "Halvex"); },
       QMessageBox::Warning, B::Retry | B::Cancel, B::Retry, B::Retry, Tools::DialogResult::Retry},
      {"information yes/no, Yes", [] { return App::MessageBox::ShowInformationYesNo("Go on?", "Halvex"); },
       QMessageBox::Information, B::Yes | B::No, B::Yes, B::Yes, Tools::DialogResult::Yes},
      {"error, OK",
       [] {
         App::MessageBox::ShowError("Broken", "Halvex");
         return Tools::DialogResult::OK;
       },
       QMessageBox::Critical, B::Ok, B::Ok, B::Ok, Tools::DialogResult::OK},
      {"abort/retry/ignore, third default, Ignore",
       [] {
         return App::MessageBox::Show("Copy failed", "Halvex", Tools::MessageBoxButtons::AbortRetryIgnore,
                                      Tools::MessageBoxIcon::Error, Tools::MessageBoxDefaultButton::Button3);
       },
       QMessageBox::Critical, B::Abort | B::Retry | B::Ignore, B::Ignore, B::Ignore, Tools::DialogResult::Ignore},
      {"ok/cancel, second default, no icon",
       [] {
         return App::MessageBox::Show("Continue", "Halvex", Tools::MessageBoxButtons::OKCancel,
                                      Tools::MessageBoxIcon::None, Tools::MessageBoxDefaultButton::Button2);
       },
       QMessageBox::NoIcon, B::Ok | B::Cancel, B::Cancel, B::Ok, Tools::DialogResult::OK},
  };
  for (const Case& c : cases) {
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons seenButtons;
    B seenDefault = B::NoButton;
    QString seenText;
    AnswerNextMessageBox([&](QMessageBox& box) {
      seenIcon = box.icon();
      seenButtons = box.standardButtons();
      seenDefault = box.standardButton(box.defaultButton());
      seenText = box.text();
      return box.button(c.press);
    });
    const Tools::DialogResult answer = c.ask();
    QVERIFY2(seenIcon == c.icon, c.name);
    QVERIFY2(seenButtons == c.buttons, c.name);
    QVERIFY2(seenDefault == c.defaultButton, c.name);
    QVERIFY2(!seenText.isEmpty(), c.name);
    QVERIFY2(answer == c.answer, c.name);
  }
}

void HostWindowTest::everyButtonSetAndDefaultIsMapped() {
  using MB = Tools::MessageBoxButtons;
  using D = Tools::MessageBoxDefaultButton;
  using B = QMessageBox::StandardButton;
  struct Case {
    MB buttons;
    D preset;
    B expected;
  };
  // A default past the last button is the first one, as the window system has it.
  const Case cases[] = {{MB::OK, D::Button1, B::Ok},           {MB::OK, D::Button2, B::Ok},
                        {MB::OKCancel, D::Button2, B::Cancel}, {MB::AbortRetryIgnore, D::Button2, B::Retry},
                        {MB::YesNoCancel, D::Button3, B::Cancel}, {MB::YesNo, D::Button3, B::Yes},
                        {MB::RetryCancel, D::Button1, B::Retry}};
  for (const Case& c : cases) {
    std::unique_ptr<QMessageBox> box(
        BuildMessageBox(nullptr, "text", "caption", c.buttons, Tools::MessageBoxIcon::None, c.preset, {}));
    QCOMPARE(box->standardButton(box->defaultButton()), c.expected);
  }
  // Right-to-left reading turns the layout.
  std::unique_ptr<QMessageBox> rtl(BuildMessageBox(nullptr, "text", "caption", MB::OK, Tools::MessageBoxIcon::None,
                                                   D::Button1, Tools::MessageBoxOptions::RtlReading));
  QCOMPARE(rtl->layoutDirection(), Qt::RightToLeft);
}

void HostWindowTest::dialogBoundsSurviveARestart() {
  DesktopFixture program;
  program.Start();
  const Tools::Rectangle chosen{130, 90, 520, 380};
  {
    DesktopDialog dialog("OptionsDialog", "Options");
    dialog.SetBounds({0, 0, 300, 200});
    // The user moves and sizes the dialog, then closes it with OK.
    QTimer::singleShot(0, &dialog, [&] {
      dialog.SetBounds(chosen);
      dialog.accept();
    });
    QVERIFY(App::ModalDialog::Show(dialog, "OptionsDialog", true) == Tools::DialogResult::OK);
  }
  program.Stop();
  QVERIFY(ReadText(program.Paths().User + "Files/Parameters.xml").find("OptionsDialog") != std::string::npos);

  program.Start();
  DesktopDialog again("OptionsDialog", "Options");
  again.SetBounds({0, 0, 300, 200});
  Tools::Rectangle shown{};
  QTimer::singleShot(0, &again, [&] {
    shown = again.Bounds();
    again.reject();
  });
  App::ModalDialog::Show(again, "OptionsDialog", true);
  QCOMPARE(shown.X, chosen.X);
  QCOMPARE(shown.Y, chosen.Y);
  QCOMPARE(shown.Width, chosen.Width);
  QCOMPARE(shown.Height, chosen.Height);
}

namespace {

// The pixel size of the tool bar's icon for the Open command.
int OpenIconPixels(DesktopMainWindow& window) {
  QAction* open = window.Shortcuts().Bar().findChild<QAction*>("Cmd.File.Open");
  if (!open || open->icon().isNull()) return 0;
  const QList<QSize> sizes = open->icon().availableSizes();
  return sizes.isEmpty() ? 0 : sizes.front().width();
}

}  // namespace

void HostWindowTest::toolBarIconsFollowTheDpi() {
  DesktopFixture program;
  program.Start();
  // Shown, the window takes the DPI of its screen (the offscreen screen's 96).
  QCOMPARE(program.Window().Shortcuts().Dpi(), DpiOfScreen(*program.Window().screen()));
  QCOMPARE(OpenIconPixels(program.Window()), 16);
  struct Case {
    uint32_t dpi;
    int pixels;
  };
  // The window moved to screens of other resolutions, and back.
  for (const Case c : {Case{144, 24}, Case{192, 32}, Case{120, 20}, Case{96, 16}}) {
    program.Window().ApplyDpi(c.dpi);
    QCOMPARE(App::DpiHelper::DeviceDpi(), c.dpi);
    QCOMPARE(OpenIconPixels(program.Window()), c.pixels);
    QCOMPARE(program.Window().Shortcuts().Bar().iconSize().width(), c.pixels);
  }
}

QTEST_MAIN(HostWindowTest)
#include "HostWindowTest.moc"
