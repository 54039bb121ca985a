/*
 * Carries out a small set of Win32-numbered messages as calls on a Qt widget. One predicate
 * decides which messages count: the direct route asks it before acting, the queued route before
 * posting and, through the direct route, again on delivery. Handles are turned into widgets and
 * back through Qt's native window id.
 */
#include "host/WindowMessages.h"

#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace Halvex::Desktop {
namespace {

constexpr uint32_t WmClose = 0x0010;
constexpr uint32_t WmSetRedraw = 0x000B;
constexpr uint32_t WmSysCommand = 0x0112;
constexpr std::uintptr_t ScSize = 0xF000, ScMove = 0xF010, ScMinimize = 0xF020, ScMaximize = 0xF030, ScClose = 0xF060,
                         ScRestore = 0xF120;

}  // namespace

// wParam counts only for WmSysCommand: 0xF063 is masked to 0xF060 and accepted as ScClose, while
// 0xF100 matches no command and is refused.
bool HandlesMessage(uint32_t message, std::uintptr_t wParam) {
  if (message == WmClose || message == WmSetRedraw) return true;
  if (message != WmSysCommand) return false;
  // The low four bits of a system command are the window system's own.
  const std::uintptr_t command = wParam & 0xFFF0;
  return command == ScSize || command == ScMove || command == ScMinimize || command == ScMaximize || command == ScClose || command == ScRestore;
}

std::intptr_t SendWindowMessage(QWidget& widget, uint32_t message, std::uintptr_t wParam, std::intptr_t) {
  if (!HandlesMessage(message, wParam)) return 0;
  if (message == WmSetRedraw) {
    widget.setUpdatesEnabled(wParam != 0);
    if (wParam != 0) widget.update();
  } else if (message == WmClose) {
    widget.close();
  } else {
    switch (wParam & 0xFFF0) {
      case ScMinimize: widget.showMinimized(); break;
      case ScMaximize: widget.showMaximized(); break;
      case ScRestore: widget.showNormal(); break;
      case ScClose: widget.close(); break;
      // The window manager moves or sizes the window with the pointer, as the menu's commands do.
      case ScMove:
        // windowHandle() is null for a widget without a native window of its own; the move is then
        // skipped, and the answer is still 0.
        if (widget.windowHandle()) widget.windowHandle()->startSystemMove();
        break;
      case ScSize:
        if (widget.windowHandle()) widget.windowHandle()->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
        break;
      default: break;
    }
  }
  return 0;
}

bool PostWindowMessage(QWidget& widget, uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (!HandlesMessage(message, wParam)) return false;
  // The caller returns before the timer fires, so the message is captured by value and the widget
  // through a QPointer, which turns null if the widget is destroyed meanwhile.
  QPointer<QWidget> target(&widget);
  QTimer::singleShot(0, &widget, [target, message, wParam, lParam] {
    if (target) SendWindowMessage(*target, message, wParam, lParam);
  });
  return true;
}

QWidget* WidgetOfHandle(std::intptr_t handle) {
  if (handle == 0) return nullptr;
  return QWidget::find(static_cast<WId>(handle));
}

std::intptr_t HandleOfWidget(QWidget& widget) { return static_cast<std::intptr_t>(widget.winId()); }

}  // namespace Halvex::Desktop
