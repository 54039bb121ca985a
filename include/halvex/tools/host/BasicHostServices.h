#pragma once
// Starter kit: the host services (HostServices), dialogs, menus and drawing surface with the
// neutral answers, as a batch run gives them: message boxes and dialogs answer Cancel without
// showing anything, the cursor is kept as a value, no modifier key is held, there is no
// window system and no touch, the clipboard holds nothing but numbers registered formats,
// context menus and surfaces show and draw nothing. A host installs those it wants as they
// are (Tools::HostServices::SetCursor(std::make_shared<BasicCursorHost>())) and derives
// its own from the others, overriding what its toolkit does.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "halvex/tools/host/ClipboardHost.h"
#include "halvex/tools/host/CommonDialog.h"
#include "halvex/tools/host/ContextMenuStrip.h"
#include "halvex/tools/host/CursorHost.h"
#include "halvex/tools/host/FileDialog.h"
#include "halvex/tools/host/GestureHost.h"
#include "halvex/tools/host/Graphics.h"
#include "halvex/tools/host/KeyboardHost.h"
#include "halvex/tools/host/MessageBoxHost.h"
#include "halvex/tools/host/WindowSystemHost.h"
#include "halvex/tools/reference/Cursor.h"

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Tools {

// Message boxes nobody can answer: nothing is shown and every box answers Cancel.
class BasicMessageBoxHost : public MessageBoxHost {
 public:
  // Shows nothing and answers Cancel, as a batch run does.
  DialogResult Show(IWin32Window*, const std::string&, const std::string&, MessageBoxButtons, MessageBoxIcon,
                    MessageBoxDefaultButton, MessageBoxOptions) override {
    return DialogResult::Cancel;
  }
};

// The current cursor kept as a value (Default at first); nothing on the screen changes. Safe
// from any thread.
class BasicCursorHost : public CursorHost {
 public:
  // The cursor SetCurrent set last (Default until then).
  Cursor Current() const override;
  // Keeps the cursor Current() answers.
  void SetCurrent(const Cursor& cursor) override;

 private:
  mutable std::mutex lock_;
  Cursor current_{"Default", ""};
};

// A keyboard on which no modifier key is ever held.
class BasicKeyboardHost : public KeyboardHost {
 public:
  Keys ModifierKeys() const override { return Keys::None; }
};

// No window system: messages are neither sent nor posted and no window is moved or brought
// forward; every call answers 0 or false.
class BasicWindowSystemHost : public WindowSystemHost {
 public:
  std::intptr_t SendMessage(WindowHandle, uint32_t, std::uintptr_t, std::intptr_t) override { return 0; }
  bool PostMessage(WindowHandle, uint32_t, std::uintptr_t, std::intptr_t) override { return false; }
  // Win32 spellings (halvex/Win32MacrosSuspend.h); a host overrides the two above.
  std::intptr_t SendMessageA(WindowHandle window, uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return SendMessage(window, message, wParam, lParam);
  }
  // The same as SendMessage.
  std::intptr_t SendMessageW(WindowHandle window, uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return SendMessage(window, message, wParam, lParam);
  }
  // The same as PostMessage.
  bool PostMessageA(WindowHandle window, uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return PostMessage(window, message, wParam, lParam);
  }
  // The same as PostMessage.
  bool PostMessageW(WindowHandle window, uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return PostMessage(window, message, wParam, lParam);
  }
  bool SetForegroundWindow(WindowHandle) override { return false; }
  bool SetWindowPos(WindowHandle, WindowHandle, int32_t, int32_t, int32_t, int32_t, uint32_t) override {
    return false;
  }
  uint32_t TrackSystemMenu(WindowHandle, const Point&) override { return 0; }
  std::intptr_t MessageExtraInfo() const override { return 0; }
};

// Opens at once and lists no format; registered formats are numbered from 0xC000 up as a
// window system numbers them, the same name always the same number.
class BasicClipboardHost : public ClipboardHost {
 public:
  bool Open() override { return true; }
  // Nothing to release: does nothing.
  void Close() override {}
  uint32_t EnumFormats(uint32_t) override { return 0; }
  uint32_t RegisterFormat(const std::string& name) override;

 private:
  std::mutex lock_;
  std::map<std::string, uint32_t> formats_;
};

// No touch screen and no gestures: every question answers false.
class BasicGestureHost : public GestureHost {
 public:
  bool HasTouchSupport() const override { return false; }
  bool HasGestureConfig() const override { return false; }
  bool HasGestureInfo() const override { return false; }
  // No gestures to configure: false.
  bool SetGestureConfig(WindowHandle, const std::vector<GestureConfig>&) override { return false; }
  bool GetGestureInfo(std::intptr_t, GestureInfo&) override { return false; }
  // No gesture handle is ever given out: false.
  bool CloseGestureInfoHandle(std::intptr_t) override { return false; }
};

// Every Show overload lands in ShowAt (screen coordinates, the control's converted through
// PointToScreen), so a host overrides that one; nothing is shown here.
class BasicContextMenuStrip : public ContextMenuStrip {
 public:
  // At a point in the control's client coordinates, opening in `direction`: to ShowAt.
  void Show(Control& control, const Point& position, ToolStripDropDownDirection direction) override {
    Route(control.PointToScreen(position), direction);
  }
  // At x, y in the control's client coordinates: to ShowAt.
  void Show(Control& control, int32_t x, int32_t y) override {
    Route(control.PointToScreen({x, y}), ToolStripDropDownDirection::Default);
  }
  // At a point in the control's client coordinates: to ShowAt.
  void Show(Control& control, const Point& position) override {
    Route(control.PointToScreen(position), ToolStripDropDownDirection::Default);
  }
  // At a screen point, opening in `direction`: to ShowAt.
  void Show(const Point& screenPosition, ToolStripDropDownDirection direction) override {
    Route(screenPosition, direction);
  }
  // At x, y on the screen: to ShowAt.
  void Show(int32_t x, int32_t y) override { Route({x, y}, ToolStripDropDownDirection::Default); }
  // At a screen point: to ShowAt.
  void Show(const Point& screenPosition) override { Route(screenPosition, ToolStripDropDownDirection::Default); }
  void Dispose() override { disposed_ = true; }
  // True once Dispose was called; the menu is not shown after that.
  bool IsDisposed() const override { return disposed_; }

 protected:
  // Shows the menu at a screen position; ignored once disposed. Nothing by default.
  virtual void ShowAt(const Point&, ToolStripDropDownDirection) {}

 private:
  void Route(const Point& screenPosition, ToolStripDropDownDirection direction) {
    if (!disposed_) ShowAt(screenPosition, direction);
  }
  bool disposed_ = false;
};

// Dialogs nobody can answer: Cancel, and nothing is chosen.
class BasicCommonDialog : public CommonDialog {
 public:
  DialogResult ShowDialog(IWin32Window*) override { return DialogResult::Cancel; }
};

// An open-file dialog nobody can answer: Cancel, and no file is chosen.
class BasicOpenFileDialog : public OpenFileDialog {
 public:
  DialogResult ShowDialog(IWin32Window*) override { return DialogResult::Cancel; }
};

// A save-file dialog nobody can answer: Cancel, and no file is chosen.
class BasicSaveFileDialog : public SaveFileDialog {
 public:
  DialogResult ShowDialog(IWin32Window*) override { return DialogResult::Cancel; }
};

// A surface that draws nothing and has no visual styles.
class BasicGraphics : public Graphics {
 public:
  // Draws nothing.
  void FillRectangle(Color, const Rectangle&) override {}
  void DrawImage(const Bitmap&, const Rectangle&) override {}
  void DrawSizeGrip(Color, const Rectangle&) override {}
  bool DrawThemedSizeGrip(const Rectangle&) override { return false; }
};

}  // namespace Halvex::Tools

#include "halvex/Win32MacrosRestore.h"
