/*
 * Answers the library's requests for message boxes, cursor, modifier keys, clipboard formats and
 * window calls with Qt objects, translating enums, flags and handles on the way. Window handles
 * are resolved through WidgetOfHandle, and one that names no widget makes the window calls return
 * zero or false. The cursor, clipboard and window services keep state between calls: whether an
 * override is in place, the formats found at the last opening, the registered names, and the
 * origin of the last mouse event. InstallDesktopServices belongs after the QApplication is made,
 * since the event filter is attached to it.
 */
#include "host/DesktopServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <memory>
#include <utility>
#include <vector>

#include "halvex/tools/host/HostServices.h"
#include "host/QtConvert.h"
#include "host/WindowMessages.h"

namespace Halvex::Desktop {
namespace {

using Tools::DialogResult;

// The order of the pairs matters, since the default button is chosen by its place in this list. A
// value without a case of its own gets the lone OK button.
std::vector<std::pair<QMessageBox::StandardButton, DialogResult>> ButtonsOf(Tools::MessageBoxButtons buttons) {
  using B = Tools::MessageBoxButtons;
  switch (buttons) {
    case B::OKCancel: return {{QMessageBox::Ok, DialogResult::OK}, {QMessageBox::Cancel, DialogResult::Cancel}};
    case B::AbortRetryIgnore:
      return {{QMessageBox::Abort, DialogResult::Abort},
              {QMessageBox::Retry, DialogResult::Retry},
              {QMessageBox::Ignore, DialogResult::Ignore}};
    case B::YesNoCancel:
      return {{QMessageBox::Yes, DialogResult::Yes},
              {QMessageBox::No, DialogResult::No},
              {QMessageBox::Cancel, DialogResult::Cancel}};
    case B::YesNo: return {{QMessageBox::Yes, DialogResult::Yes}, {QMessageBox::No, DialogResult::No}};
    case B::RetryCancel: return {{QMessageBox::Retry, DialogResult::Retry}, {QMessageBox::Cancel, DialogResult::Cancel}};
    case B::OK: break;
  }
  return {{QMessageBox::Ok, DialogResult::OK}};
}

QMessageBox::Icon IconOf(Tools::MessageBoxIcon icon) {
  switch (icon) {
    case Tools::MessageBoxIcon::Error: return QMessageBox::Critical;
    case Tools::MessageBoxIcon::Question: return QMessageBox::Question;
    case Tools::MessageBoxIcon::Warning: return QMessageBox::Warning;
    case Tools::MessageBoxIcon::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

bool Has(Tools::MessageBoxOptions options, Tools::MessageBoxOptions flag) {
  return (options & flag) != Tools::MessageBoxOptions::None;
}

// Win32 SetWindowPos flags.
constexpr uint32_t SwpNoSize = 0x0001, SwpNoMove = 0x0002, SwpNoZOrder = 0x0004, SwpNoActivate = 0x0010,
                   SwpShowWindow = 0x0040, SwpHideWindow = 0x0080;
// These are places in the stacking order, not windows, so SetWindowPos tests for them before it
// looks a handle up.
constexpr Tools::WindowHandle HwndTop = 0, HwndBottom = 1, HwndTopmost = -1, HwndNoTopmost = -2;
// What the window system attaches to mouse messages made from pen or touch input.
constexpr std::intptr_t PenOrTouchSignature = 0xFF515700, TouchFlag = 0x80;

}  // namespace

// Creates the box without showing it and hands it to the caller, who must delete it; with an owner
// it is also that widget's child.
QMessageBox* BuildMessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                             Tools::MessageBoxButtons buttons, Tools::MessageBoxIcon icon,
                             Tools::MessageBoxDefaultButton defaultButton, Tools::MessageBoxOptions options) {
  auto* box = new QMessageBox(owner);
  box->setObjectName("HalvexMessageBox");
  box->setWindowTitle(Q(caption));
  box->setText(Q(text));
  box->setIcon(IconOf(icon));
  // By default Qt guesses the format and would render a text that looks like HTML; this shows it
  // as written.
  box->setTextFormat(Qt::PlainText);
  const auto choices = ButtonsOf(buttons);
  std::vector<QAbstractButton*> made;
  for (const auto& [standard, result] : choices) {
    QAbstractButton* button = box->addButton(standard);
    // Show reads this back from the pressed button, so it needs no second table from Qt's buttons
    // to results.
    button->setProperty("halvex:result", static_cast<int>(result));
    made.push_back(button);
  }
  // Places count from zero. With YesNo, Button2 gives 1, the No button, while Button3 gives 2,
  // which is past the two buttons and ends as 0, the Yes button.
  size_t preset = 0;
  if (defaultButton == Tools::MessageBoxDefaultButton::Button2) preset = 1;
  if (defaultButton == Tools::MessageBoxDefaultButton::Button3) preset = 2;
  // A default beyond the buttons there are falls back to the first, as the window system does.
  if (preset >= made.size()) preset = 0;
  box->setDefaultButton(qobject_cast<QPushButton*>(made[preset]));
  // Only sets with a Cancel (or the lone OK) close on Escape, as in the window system.
  for (size_t i = 0; i < choices.size(); ++i)
    if (choices[i].second == DialogResult::Cancel || choices.size() == 1) box->setEscapeButton(made[i]);
  if (Has(options, Tools::MessageBoxOptions::RtlReading)) box->setLayoutDirection(Qt::RightToLeft);
  if (Has(options, Tools::MessageBoxOptions::RightAlign)) box->setStyleSheet("QLabel { qproperty-alignment: AlignRight; }");
  // Both options are served in the same way, by keeping the box above other windows. The flag is
  // set while the box is still hidden.
  if (Has(options, Tools::MessageBoxOptions::DefaultDesktopOnly) ||
      Has(options, Tools::MessageBoxOptions::ServiceNotification))
    box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  return box;
}

DialogResult DesktopMessageBox::Show(Tools::IWin32Window* owner, const std::string& text, const std::string& caption,
                                     Tools::MessageBoxButtons buttons, Tools::MessageBoxIcon icon,
                                     Tools::MessageBoxDefaultButton defaultButton, Tools::MessageBoxOptions options) {
  QWidget* ownerWidget = owner ? WidgetOfHandle(owner->Handle()) : QApplication::activeWindow();
  std::unique_ptr<QMessageBox> box(BuildMessageBox(ownerWidget, text, caption, buttons, icon, defaultButton, options));
  box->exec();
  QAbstractButton* pressed = box->clickedButton();
  // exec can end with no button pressed, and that counts as Cancel even for a set without such a
  // button.
  if (!pressed) return DialogResult::Cancel;
  return static_cast<DialogResult>(pressed->property("halvex:result").toInt());
}

// Qt keeps override cursors on a stack, so at most one entry is pushed here and overriding_
// records it. Two special cursors in a row push once and change once, and the default then pops
// once. Pushing each time would leave the earlier cursor showing after a single restore.
void DesktopCursor::SetCurrent(const Tools::Cursor& cursor) {
  current_ = cursor;
  const bool isDefault = cursor.IsStandard() && (cursor.Name == "Default" || cursor.Name == "Arrow");
  if (isDefault) {
    if (overriding_) QApplication::restoreOverrideCursor();
    overriding_ = false;
  } else if (overriding_) {
    QApplication::changeOverrideCursor(ToQt(cursor));
  } else {
    QApplication::setOverrideCursor(ToQt(cursor));
    overriding_ = true;
  }
}

Tools::Keys DesktopKeyboard::ModifierKeys() const {
  // This asks the window system for the keys held now; keyboardModifiers() would give the state at
  // the last event Qt received.
  const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
  Tools::Keys keys = Tools::Keys::None;
  if (held & Qt::ShiftModifier) keys = keys | Tools::Keys::Shift;
  if (held & Qt::ControlModifier) keys = keys | Tools::Keys::Control;
  if (held & Qt::AltModifier) keys = keys | Tools::Keys::Alt;
  return keys;
}

// Takes a snapshot of the formats for EnumFormats to walk, so a later clipboard change is not seen
// until the next opening. A clipboard without data still opens, with an empty list.
bool DesktopClipboard::Open() {
  if (open_) return false;  // already open: the window system refuses a second opening
  open_ = true;
  formats_.clear();
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (!data) return true;
  // Several MIME types can give the same number, as image/png and image/bmp both give 2 and 8. A
  // repeat in the list would make EnumFormats go round forever, since it searches for the first
  // match of the previous number.
  auto add = [this](uint32_t format) {
    if (std::find(formats_.begin(), formats_.end(), format) == formats_.end()) formats_.push_back(format);
  };
  // With no name registered before, text/plain, text/html and image/png in this order give 13, 1,
  // 0xC000, 2, 8.
  for (const QString& type : data->formats()) {
    if (type == "text/plain" || type.startsWith("text/plain;")) {
      add(13);
      add(1);
    } else if (type.startsWith("image/") || type == "application/x-qt-image") {
      add(2);
      add(8);
    } else {
      add(RegisterFormat(S(type)));
    }
  }
  return true;
}

// The caller starts with 0 and passes each result back until 0 returns: a list of 13, 1, 2 answers
// 13, 1, 2, 0. A closed clipboard or an unknown previous number ends the walk as well.
uint32_t DesktopClipboard::EnumFormats(uint32_t previous) {
  if (!open_) return 0;
  if (previous == 0) return formats_.empty() ? 0 : formats_.front();
  const auto at = std::find(formats_.begin(), formats_.end(), previous);
  if (at == formats_.end() || at + 1 == formats_.end()) return 0;
  return *(at + 1);
}

// The first two names get 0xC000 and 0xC001. emplace leaves a name that is already there alone, so
// it keeps its number, and Open does not clear the map. An empty name gets 0, which EnumFormats
// uses as its end mark.
uint32_t DesktopClipboard::RegisterFormat(const std::string& name) {
  if (name.empty()) return 0;
  // Registered formats are numbered from 0xC000, as the window system numbers them.
  const auto [it, added] = registered_.emplace(name, static_cast<uint32_t>(0xC000 + registered_.size()));
  return it->second;
}

DesktopWindowSystem::DesktopWindowSystem() {
  // Without an application no filter is installed, and MessageExtraInfo stays 0.
  if (qApp) qApp->installEventFilter(this);
}

bool DesktopWindowSystem::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const bool touch = mouse->source() != Qt::MouseEventNotSynthesized ||
                         mouse->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
      const bool pen = mouse->pointingDevice()->type() == QInputDevice::DeviceType::Stylus;
      // Touch gives 0xFF515700 | 0x80, which is 0xFF515780; a plain mouse gives 0. The value
      // stands until the next press, release or move.
      extraInfo_ = touch ? (PenOrTouchSignature | TouchFlag) : pen ? PenOrTouchSignature : 0;
      break;
    }
    default: break;
  }
  // The event is only observed: the base class returns false, so it goes on to its receiver.
  return QObject::eventFilter(watched, event);
}

std::intptr_t DesktopWindowSystem::SendMessage(Tools::WindowHandle window, uint32_t message, std::uintptr_t wParam,
                                               std::intptr_t lParam) {
  QWidget* widget = WidgetOfHandle(window);
  return widget ? SendWindowMessage(*widget, message, wParam, lParam) : 0;
}

bool DesktopWindowSystem::PostMessage(Tools::WindowHandle window, uint32_t message, std::uintptr_t wParam,
                                      std::intptr_t lParam) {
  QWidget* widget = WidgetOfHandle(window);
  return widget && PostWindowMessage(*widget, message, wParam, lParam);
}

// True means that the handle named a widget; the window system may still refuse the activation.
bool DesktopWindowSystem::SetForegroundWindow(Tools::WindowHandle window) {
  QWidget* widget = WidgetOfHandle(window);
  if (!widget) return false;
  widget->raise();
  widget->activateWindow();
  return true;
}

bool DesktopWindowSystem::SetWindowPos(Tools::WindowHandle window, Tools::WindowHandle insertAfter, int32_t x,
                                       int32_t y, int32_t width, int32_t height, uint32_t flags) {
  QWidget* widget = WidgetOfHandle(window);
  if (!widget) return false;
  if (!(flags & SwpNoZOrder)) {
    if (insertAfter == HwndTopmost || insertAfter == HwndNoTopmost) {
      // Changing a window flag hides the window; show it again as it was.
      const bool visible = widget->isVisible();
      widget->setWindowFlag(Qt::WindowStaysOnTopHint, insertAfter == HwndTopmost);
      if (visible) widget->show();
    } else if (insertAfter == HwndTop) {
      widget->raise();
    } else if (insertAfter == HwndBottom) {
      widget->lower();
    } else if (QWidget* after = WidgetOfHandle(insertAfter)) {
      widget->stackUnder(after);
    }
  }
  // The window system places and sizes the whole window, frame included: Qt moves the frame
  // but sizes the client area, so the frame's share comes off the size.
  if (!(flags & SwpNoMove)) widget->move(x, y);
  if (!(flags & SwpNoSize)) {
    // With a frame of 16 by 39, a request for 800 by 600 sizes the client area to 784 by 561. A
    // request smaller than the frame stops at 0.
    const QSize frame = widget->frameGeometry().size() - widget->geometry().size();
    widget->resize(std::max(0, width - frame.width()), std::max(0, height - frame.height()));
  }
  // Hiding comes after showing, so it wins when both flags are set, and the visibility test below
  // then skips the activation.
  if (flags & SwpShowWindow) widget->show();
  if (flags & SwpHideWindow) widget->hide();
  if (!(flags & SwpNoActivate) && widget->isVisible()) widget->activateWindow();
  return true;
}

// Waits until the menu closes. The chosen command is returned, not carried out; 0 means that
// nothing was chosen or that the handle names no widget.
uint32_t DesktopWindowSystem::TrackSystemMenu(Tools::WindowHandle window, const Tools::Point& screenPosition) {
  QWidget* widget = WidgetOfHandle(window);
  if (!widget) return 0;
  QMenu menu(widget);
  menu.setObjectName("SystemMenu");
  const std::pair<const char*, uint32_t> items[] = {{"&Restore", 0xF120}, {"&Move", 0xF010},  {"&Size", 0xF000},
                                                    {"Mi&nimize", 0xF020}, {"Ma&ximize", 0xF030}, {"&Close", 0xF060}};
  for (const auto& [text, command] : items) {
    QAction* action = menu.addAction(QObject::tr(text));
    // The choice is recognised by this number, so the text can be translated freely.
    action->setData(command);
    const bool maximized = widget->isMaximized(), minimized = widget->isMinimized();
    if (command == 0xF120) action->setEnabled(maximized || minimized);
    if (command == 0xF030) action->setEnabled(!maximized);
    if (command == 0xF020) action->setEnabled(!minimized);
    if (command == 0xF060) menu.addSeparator();
  }
  const QAction* chosen = menu.exec(ToQt(screenPosition));
  return chosen ? chosen->data().toUInt() : 0;
}

// Each call makes new service objects, so state such as the registered clipboard numbers starts
// afresh.
void InstallDesktopServices() {
  Tools::HostServices::SetMessageBox(std::make_shared<DesktopMessageBox>());
  Tools::HostServices::SetCursor(std::make_shared<DesktopCursor>());
  Tools::HostServices::SetKeyboard(std::make_shared<DesktopKeyboard>());
  Tools::HostServices::SetClipboard(std::make_shared<DesktopClipboard>());
  Tools::HostServices::SetWindowSystem(std::make_shared<DesktopWindowSystem>());
}

void RemoveDesktopServices() { Tools::HostServices::Clear(); }

}  // namespace Halvex::Desktop
