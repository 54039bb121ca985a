// The host interfaces on Qt as the library uses them: messages on the bar, message boxes,
// dialog bounds kept across a restart, tool-bar icons at the screen's DPI.

#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <thread>

#include "DesktopFixture.h"
#include "halvex/application/core/ReferenceData.h"
#include "halvex/application/feedback/ContextMenu.h"
#include "halvex/application/feedback/Message.h"
#include "halvex/application/feedback/MessageBox.h"
#include "halvex/application/feedback/ModalDialog.h"
#include "halvex/application/feedback/ToolTip.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "host/DesktopDialog.h"
#include "halvex/application/platform/DpiHelper.h"
#include "host/DesktopMenus.h"
#include "host/DesktopServices.h"
#include "host/WindowMessages.h"
#include "host/ScreenDpi.h"

using namespace Halvex;
using namespace Halvex::Desktop;
using namespace Halvex::Desktop::Testing;
namespace App = Halvex::Application;

// Tests that need the running program start their own DesktopFixture. Those for button sets,
// clipboard, cursor and file filters use the host classes directly and need only the QApplication
// that QTEST_MAIN makes.
class HostWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void messagesReachTheBarInOrderWithLevels();
  void newestMessageStaysInView();
  void messageBoxesShowTheirButtonsIconAndAnswer();
  void everyButtonSetAndDefaultIsMapped();
  void dialogBoundsSurviveARestart();
  void toolBarIconsFollowTheDpi();
  void windowMessagesReachTheWidget();
  void clipboardFormatsAreWalkedInOrder();
  void waitCursorOverridesAndIsTakenBack();
  void fileDialogFiltersAreWrittenAsQtWritesThem();
  void toolTipsAndContextMenusReachTheirWidgets();
  void aDialogClosedWhenShownEndsItsShowing();
  void recentFilesAndCommandsAreInTheFileMenuAfterARestart();
};

void HostWindowTest::messagesReachTheBarInOrderWithLevels() {
  DesktopFixture program;
  program.Start();
  // Starting the program may already have put messages on the bar, so the test counts from here
  // and reads its own entries at before + i.
  const size_t before = program.Window().MessageDock().Entries().size();
  App::Message::Error("first: an error");
  App::Message::Warning("second: a warning");
  App::Message::Information("third: information", true);
  // {0} takes the first argument, which gives "fourth: 3 files".
  App::Message::Normal("fourth: {0} files", {App::FormatArgument(3)});
  // Reported from a worker thread: queued to the window's thread, still in order.
  std::thread([] { App::Message::Warning("fifth: from a worker"); }).join();
  // The worker's message may still be waiting for the window's loop at this point; the sixth must
  // not overtake it.
  App::Message::Normal("sixth: after the worker");
  // QTRY_COMPARE runs the event loop while it waits, which is what delivers the worker's message.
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
  // Lets pending layout and scrolling happen before positions are read.
  QApplication::processEvents();
  QListWidget& list = program.Window().MessageDock().List();
  // The rectangle is in viewport coordinates, so an item scrolled out of view lies outside the
  // viewport's rectangle. A partly visible line counts as in view.
  const QRect last = list.visualItemRect(list.item(list.count() - 1));
  QVERIFY(list.viewport()->rect().intersects(last));
  QCOMPARE(list.item(list.count() - 1)->text(), QString("Normal: line 199"));
}

void HostWindowTest::messageBoxesShowTheirButtonsIconAndAnswer() {
  DesktopFixture program;
  program.Start();
  using B = QMessageBox::StandardButton;
  // One row: ask opens the box and blocks until it is answered, press is the button clicked.
  // Several rows press a button other than the default, so that the answer proves the click: the
  // first has Yes as default and presses No.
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
         // The row takes no answer from ShowError, so this fixed value only fits it to the table;
         // icon, buttons and default are what it checks.
         return Tools::DialogResult::OK;
       },
       QMessageBox::Critical, B::Ok, B::Ok, B::Ok, Tools::DialogResult::OK},
      {"abort/retry/ignore, third default, Ignore",
       [] {
         // Button3 counts in the order Abort, Retry, Ignore, so the default expected is Ignore.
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
    // NoButton is expected by no row, so a box that was never seen fails the default check below,
    // as it fails the check for a text.
    B seenDefault = B::NoButton;
    QString seenText;
    // Has to be set up before ask, which does not return until the box is closed; the polling
    // timer runs inside the box's own event loop. The locals captured by reference outlive that
    // call.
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
  // One row: the button set, the default asked for and the button that must end up as default.
  // YesNo with Button3 has no third button and so gives Yes.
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
    // The box is examined without being shown, so nothing blocks. It has no parent, and the
    // unique_ptr is its only owner.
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
  // All four values differ from the starting bounds 0, 0, 300, 200, so each comparison at the end
  // can fail on its own.
  const Tools::Rectangle chosen{130, 90, 520, 380};
  {
    // The block destroys this dialog before the program is stopped, so the second run cannot be
    // reading a living dialog's bounds.
    DesktopDialog dialog("OptionsDialog", "Options");
    dialog.SetBounds({0, 0, 300, 200});
    // The user moves and sizes the dialog, then closes it with OK.
    QTimer::singleShot(0, &dialog, [&] {
      dialog.SetBounds(chosen);
      dialog.accept();
    });
    // Show blocks in the dialog's modal loop, and the zero timer set before it fires there. The OK
    // answer comes from accept().
    QVERIFY(App::ModalDialog::Show(dialog, "OptionsDialog", true) == Tools::DialogResult::OK);
  }
  program.Stop();
  // Checks the file between the runs: the bounds have to reach the disk at the shut-down, not
  // merely stay in memory.
  QVERIFY(ReadText(program.Paths().User + "Files/Parameters.xml").find("OptionsDialog") != std::string::npos);

  program.Start();
  // A new object that shares only the name "OptionsDialog" with the first one.
  DesktopDialog again("OptionsDialog", "Options");
  // Starting bounds that the saved ones must replace while the dialog is being shown.
  again.SetBounds({0, 0, 300, 200});
  Tools::Rectangle shown{};
  QTimer::singleShot(0, &again, [&] {
    // Read inside the modal loop, when Show has already placed the dialog; reject then ends the
    // loop.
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
  // Found by object name, so the tool bar has to name each action it is asked for here after its
  // command.
  QAction* open = window.Shortcuts().Bar().findChild<QAction*>("Cmd.File.Open");
  // 0 stands for a missing action or icon and matches none of the expected sizes.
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
  // Relies on a screen of 96 DPI, where the icon is 16 pixels wide.
  QCOMPARE(OpenIconPixels(program.Window()), 16);
  // pixels is 16 * dpi / 96: 144 gives 24, 192 gives 32 and 120 gives 20. The last row returns to
  // 96 to show that icons also shrink again.
  struct Case {
    uint32_t dpi;
    int pixels;
  };
  // The window moved to screens of other resolutions, and back.
  for (const Case c : {Case{144, 24}, Case{192, 32}, Case{120, 20}, Case{96, 16}}) {
    program.Window().ApplyDpi(c.dpi);
    // One ApplyDpi call has to reach three places: the DPI the library reads, the icon's own
    // pixels and the tool bar's icon size. If one lagged behind, icons would be scaled or dialogs
    // laid out for the wrong screen.
    QCOMPARE(App::DpiHelper::DeviceDpi(), c.dpi);
    QCOMPARE(OpenIconPixels(program.Window()), c.pixels);
    QCOMPARE(program.Window().Shortcuts().Bar().iconSize().width(), c.pixels);
  }
}

void HostWindowTest::windowMessagesReachTheWidget() {
  DesktopFixture program;
  program.Start();
  DesktopWindowSystem system;
  // A plain widget outside the main window, so hiding, moving and closing it leaves the program
  // alone.
  QWidget window;
  window.resize(300, 200);
  window.show();
  // Taking the handle also creates the native window if there is none yet.
  const Tools::WindowHandle handle = HandleOfWidget(window);
  QCOMPARE(WidgetOfHandle(handle), &window);
  // The redraw switch, off and on again.
  system.SendMessage(handle, 0x000B, 0, 0);
  QVERIFY(!window.updatesEnabled());
  system.SendMessage(handle, 0x000B, 1, 0);
  QVERIFY(window.updatesEnabled());
  // Placement without moving or sizing keeps the geometry.
  const QRect before = window.geometry();
  // With 0x0001 and 0x0002 both set, the position 5, 5 and the size 10 by 10 must be ignored.
  QVERIFY(system.SetWindowPos(handle, 0, 5, 5, 10, 10, 0x0001 | 0x0002 | 0x0004));
  QCOMPARE(window.geometry(), before);
  // Without those two flags the same call both moves and sizes the window.
  QVERIFY(system.SetWindowPos(handle, 0, 40, 50, 320, 240, 0x0004));
  // Frame included, as the window system counts.
  QCOMPARE(window.frameGeometry(), QRect(40, 50, 320, 240));
  // Topmost, and back.
  QVERIFY(system.SetWindowPos(handle, -1, 0, 0, 0, 0, 0x0001 | 0x0002));
  QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
  // Qt hides a widget when its window flags change, so the window has to be shown again after the
  // switch.
  QVERIFY(window.isVisible());
  QVERIFY(system.SetWindowPos(handle, -2, 0, 0, 0, 0, 0x0001 | 0x0002));
  QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
  // A queued close arrives through the event loop; unknown messages are refused.
  QVERIFY(!system.PostMessage(handle, 0x0401, 0, 0));
  QVERIFY(system.PostMessage(handle, 0x0112, 0xF060, 0));
  // Still visible because a posted message waits for the event loop; QTRY_VERIFY on the next line
  // runs it.
  QVERIFY(window.isVisible());
  QTRY_VERIFY(!window.isVisible());
  // A handle of no window.
  QCOMPARE(system.SendMessage(0, 0x000B, 0, 0), std::intptr_t{0});
  QVERIFY(!system.SetForegroundWindow(0));
  QCOMPARE(system.MessageExtraInfo(), std::intptr_t{0});
}

void HostWindowTest::clipboardFormatsAreWalkedInOrder() {
  // The clipboard takes ownership of the object, so it is not deleted here.
  auto* data = new QMimeData;
  data->setText("pipe P-12");
  data->setData("application/x-halvex-entities", "3 entities");
  QApplication::clipboard()->setMimeData(data);
  DesktopClipboard clipboard;
  QVERIFY(clipboard.Open());
  QVERIFY(!clipboard.Open());  // open already, as the window system answers a second opening
  std::vector<uint32_t> formats;
  // 0 starts the walk, each format passed in gives the one after it, and 0 comes back at the end.
  for (uint32_t format = clipboard.EnumFormats(0); format != 0; format = clipboard.EnumFormats(format))
    formats.push_back(format);
  // Registered only after the walk: the name must give the number the walk already returned for
  // it, or the search for custom below fails.
  const uint32_t custom = clipboard.RegisterFormat("application/x-halvex-entities");
  // Win32 gives registered formats numbers from 0xC000 up, clear of the predefined ones.
  QVERIFY(custom >= 0xC000);
  QVERIFY(std::find(formats.begin(), formats.end(), 13u) != formats.end());
  QVERIFY(std::find(formats.begin(), formats.end(), 1u) != formats.end());
  QVERIFY(std::find(formats.begin(), formats.end(), custom) != formats.end());
  QCOMPARE(clipboard.RegisterFormat("application/x-halvex-entities"), custom);
  QCOMPARE(clipboard.RegisterFormat(""), 0u);
  clipboard.Close();
  // The data is still on the clipboard, but a closed clipboard lists no formats.
  QCOMPARE(clipboard.EnumFormats(0), 0u);
}

void HostWindowTest::waitCursorOverridesAndIsTakenBack() {
  DesktopCursor cursor;
  cursor.SetCurrent({"WaitCursor", ""});
  QVERIFY(QApplication::overrideCursor());
  QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // Sets another cursor without going back to Default first.
  cursor.SetCurrent({"Cross", ""});
  QCOMPARE(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
  QCOMPARE(QString::fromStdString(cursor.Current().Name), QString("Cross"));
  cursor.SetCurrent({"Default", ""});
  // Qt keeps override cursors on a stack. That one Default leaves none shows that Cross replaced
  // the wait cursor instead of being stacked on top of it.
  QVERIFY(!QApplication::overrideCursor());
}

void HostWindowTest::fileDialogFiltersAreWrittenAsQtWritesThem() {
  // The input alternates names and patterns between bars. In the first row "Workbooks" and
  // "*.xlsx;*.xls" become "Workbooks (*.xlsx *.xls)", with spaces for the semicolons, and ";;"
  // joins it to the next pair.
  const std::pair<const char*, const char*> cases[] = {
      {"Workbooks|*.xlsx;*.xls|All files|*.*", "Workbooks (*.xlsx *.xls);;All files (*.*)"},
      {"ZIP archives|*.zip", "ZIP archives (*.zip)"},
      {"", ""}};
  for (const auto& [filter, qt] : cases) QCOMPARE(QtFilter(filter), QString(qt));
}

void HostWindowTest::toolTipsAndContextMenusReachTheirWidgets() {
  DesktopFixture program;
  program.Start();
  DesktopDialog dialog("Options", "Options");
  // A fixed place away from the screen's corner leaves room for the menus to open to the left and
  // above.
  dialog.SetBounds({100, 100, 400, 300});
  dialog.show();
  // Title and text are joined by a line break into the one string Qt has for a tool tip.
  App::ToolTip::Set(dialog, "Options", "Every setting of the program", 0);
  QCOMPARE(dialog.toolTip(), QString("Options\nEvery setting of the program"));
  // Only the command is passed; its name and description are looked up, which is why this test
  // needs the program started.
  App::ToolTip::SetByCommand(dialog, "Cmd.File.Open", 0);
  QCOMPARE(dialog.toolTip(), QString("Open\nOpens a drawing."));

  // left and above tell which edges of the menu must touch the point: its right edge instead of
  // the left, its bottom edge instead of the top.
  struct Case {
    Tools::ToolStripDropDownDirection direction;
    bool left, above;
  };
  using D = Tools::ToolStripDropDownDirection;
  for (const Case c : {Case{D::BelowRight, false, false}, Case{D::AboveLeft, true, true}, Case{D::AboveRight, false, true}}) {
    auto menu = std::make_shared<DesktopContextMenu>();
    menu->Menu()->addAction("Copy");
    menu->Menu()->addAction("Paste");
    const Tools::Point at{50, 60};
    App::ContextMenu::Show(menu, dialog, at, c.direction);
    QTRY_VERIFY(menu->Menu()->isVisible());
    // The point is given relative to the dialog, while a menu's geometry is in screen coordinates.
    const QPoint screen = dialog.mapToGlobal(QPoint(at.X, at.Y));
    const QRect shown = menu->Menu()->geometry();
    // QRect::right() is left + width - 1, so a menu from 100 with width 80 has right() 179 and
    // ends at 180; bottom() needs the same added 1.
    QCOMPARE(c.left ? shown.right() + 1 : shown.left(), screen.x());
    QCOMPARE(c.above ? shown.bottom() + 1 : shown.top(), screen.y());
    // Takes the popup away before the next direction is tried.
    menu->Dispose();
    QVERIFY(menu->IsDisposed());
  }
}

void HostWindowTest::aDialogClosedWhenShownEndsItsShowing() {
  DesktopFixture program;
  program.Start();
  // As the mail hand-over's blank form: closed by a Shown handler, before the loop runs.
  DesktopDialog dialog("MailHandOver", "");
  // Counted rather than flagged, so that a handler called twice also fails.
  int shown = 0, closed = 0;
  dialog.Shown.Add([&](Tools::Form& form) {
    ++shown;
    form.Close();
  });
  dialog.FormClosed.Add([&](Tools::Form&) { ++closed; });
  // Were the early close lost, Show would wait in its loop and the test would hang here. A dialog
  // closed without a choice answers Cancel.
  QVERIFY(App::ModalDialog::Show(dialog) == Tools::DialogResult::Cancel);
  QCOMPARE(shown, 1);
  QCOMPARE(closed, 1);
  QVERIFY(!dialog.isVisible());
}

namespace {

// The texts of a File submenu as the user opens it.
QStringList MenuTexts(DesktopMainWindow& window, const char* name) {
  // Searched by object name through all levels of the menu bar; a missing menu gives an empty
  // list, which fails the checks for an entry.
  QMenu* menu = window.menuBar()->findChild<QMenu*>(name);
  if (!menu) return {};
  // Qt sends this signal just before a menu opens. Emitting it runs the handlers that fill the
  // menu without a popup on the screen.
  emit menu->aboutToShow();
  QStringList texts;
  for (QAction* action : menu->actions()) texts << action->text();
  return texts;
}

}  // namespace

void HostWindowTest::recentFilesAndCommandsAreInTheFileMenuAfterARestart() {
  DesktopFixture program;
  program.Start();
  const std::string drawing = program.Paths().Temp + "plant-room.hvx";
  // The file has to exist when it is opened; the last part of this test shows what happens when it
  // does not.
  std::ofstream(drawing) << "a drawing";
  program.App().OpenFile(drawing);
  // The machine report opens modally; the user closes it.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  // RunCommand does not return until the report is closed, so the timer works from inside the
  // report's loop. It repeats every 20 ms because a single shot could come before the dialog is
  // open.
  closer.start(20);
  program.Window().RunCommand("Desktop.MachineReport", std::nullopt);
  // Stopped so that it cannot reject a dialog opened later.
  closer.stop();
  // The shut-down saves the lists; the second run has to read them back from the same folders.
  program.Stop();

  program.Start();
  // Joining the texts turns this into a search for the path anywhere in an entry; contains on the
  // list itself would need the whole text to be equal.
  QVERIFY(MenuTexts(program.Window(), "RecentFiles").join('|').contains(QString::fromStdString(drawing)));
  // Here a whole entry has to match, either the command's caption or its bare name.
  QVERIFY(MenuTexts(program.Window(), "RecentCommands").contains("Machine Report") ||
          MenuTexts(program.Window(), "RecentCommands").contains("Desktop.MachineReport"));
  // A recent file that is gone is reported and leaves the list.
  std::filesystem::remove(drawing);
  // The missing file must be handled inside OpenFile: an exception would end the test here, before
  // the error on the bar and the shortened list are checked.
  program.App().OpenFile(drawing);
  QCOMPARE(program.Window().MessageDock().Entries().back().Level, MessageLevel::Error);
  QVERIFY(!MenuTexts(program.Window(), "RecentFiles").join('|').contains(QString::fromStdString(drawing)));
}

QTEST_MAIN(HostWindowTest)
#include "HostWindowTest.moc"
