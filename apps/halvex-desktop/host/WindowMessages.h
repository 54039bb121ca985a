#pragma once
// The few Win32-numbered window messages the library sends, carried out on a Qt widget:
// the redraw switch (WM_SETREDRAW), closing (WM_CLOSE) and the window menu's commands
// (WM_SYSCOMMAND minimise, maximise, restore, close). Everything else is not handled.

#include <QWidget>
#include <cstdint>

namespace Halvex::Desktop {

// True when the widget understands message; Send then carries it out.
bool HandlesMessage(uint32_t message, std::uintptr_t wParam);
// Carries out message on widget; 0 (what the window system answers for all of them).
std::intptr_t SendWindowMessage(QWidget& widget, uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
// Queues message for widget's event loop; false when it is not one the widget handles.
bool PostWindowMessage(QWidget& widget, uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);

// The widget of a native handle (its winId), or null.
QWidget* WidgetOfHandle(std::intptr_t handle);
// The handle the library sees for a widget (its native window id, created on first use).
std::intptr_t HandleOfWidget(QWidget& widget);

}  // namespace Halvex::Desktop
