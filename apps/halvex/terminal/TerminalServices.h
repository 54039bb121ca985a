#pragma once
// The user-interface services of the terminal host (Tools::HostServices): message boxes that
// ask on the terminal, the cursor and keyboard as plain state, no window system, a clipboard
// of this process only, no touch; and a context menu stand-in.

#include <map>
#include <string>
#include <vector>

#include "halvex/tools/host/ClipboardHost.h"
#include "halvex/tools/host/ContextMenuStrip.h"
#include "halvex/tools/host/CursorHost.h"
#include "halvex/tools/host/GestureHost.h"
#include "halvex/tools/host/KeyboardHost.h"
#include "halvex/tools/host/MessageBoxHost.h"
#include "halvex/tools/host/WindowSystemHost.h"
#include "halvex/tools/reference/Cursor.h"

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Terminal {

// Shows the box as lines of text. On a terminal (input and output) it asks for a button;
// elsewhere it takes the default button and says so.
class TerminalMessageBox final : public Tools::MessageBoxHost {
 public:
  Tools::DialogResult Show(Tools::IWin32Window* owner, const std::string& text, const std::string& caption,
                           Tools::MessageBoxButtons buttons, Tools::MessageBoxIcon icon,
                           Tools::MessageBoxDefaultButton defaultButton, Tools::MessageBoxOptions options) override;
};

class TerminalCursor final : public Tools::CursorHost {
 public:
  Tools::Cursor Current() const override { return current_; }
  void SetCurrent(const Tools::Cursor& cursor) override { current_ = cursor; }

 private:
  Tools::Cursor current_{"Default", ""};
};

// A terminal cannot tell which modifier keys are held.
class TerminalKeyboard final : public Tools::KeyboardHost {
 public:
  Tools::Keys ModifierKeys() const override { return Tools::Keys::None; }
};

// There are no native windows: nothing is sent, moved or shown.
class TerminalWindowSystem final : public Tools::WindowSystemHost {
 public:
  std::intptr_t SendMessage(Tools::WindowHandle, uint32_t, std::uintptr_t, std::intptr_t) override { return 0; }
  bool PostMessage(Tools::WindowHandle, uint32_t, std::uintptr_t, std::intptr_t) override { return false; }
  bool SetForegroundWindow(Tools::WindowHandle) override { return false; }
  bool SetWindowPos(Tools::WindowHandle, Tools::WindowHandle, int32_t, int32_t, int32_t, int32_t,
                    uint32_t) override {
    return false;
  }
  uint32_t TrackSystemMenu(Tools::WindowHandle, const Tools::Point&) override { return 0; }
  std::intptr_t MessageExtraInfo() const override { return 0; }
};

// A clipboard that holds no data, with registered format numbers as a window system gives them.
class TerminalClipboard final : public Tools::ClipboardHost {
 public:
  bool Open() override { return true; }
  void Close() override {}
  uint32_t EnumFormats(uint32_t) override { return 0; }
  uint32_t RegisterFormat(const std::string& name) override;

 private:
  std::map<std::string, uint32_t> formats_;
};

class TerminalGestures final : public Tools::GestureHost {
 public:
  bool HasTouchSupport() const override { return false; }
  bool HasGestureConfig() const override { return false; }
  bool HasGestureInfo() const override { return false; }
  bool SetGestureConfig(Tools::WindowHandle, const std::vector<Tools::GestureConfig>&) override { return false; }
  bool GetGestureInfo(std::intptr_t, Tools::GestureInfo&) override { return false; }
  bool CloseGestureInfoHandle(std::intptr_t) override { return false; }
};

// A context menu announced as a line; there is nothing to choose from on a terminal.
class TerminalContextMenu final : public Tools::ContextMenuStrip {
 public:
  explicit TerminalContextMenu(std::string name) : name_(std::move(name)) {}
  void Show(Tools::Control& control, const Tools::Point& position, Tools::ToolStripDropDownDirection) override;
  void Show(Tools::Control& control, int32_t x, int32_t y) override;
  void Show(Tools::Control& control, const Tools::Point& position) override;
  void Show(const Tools::Point& screenPosition, Tools::ToolStripDropDownDirection) override;
  void Show(int32_t x, int32_t y) override;
  void Show(const Tools::Point& screenPosition) override;
  void Dispose() override { disposed_ = true; }
  bool IsDisposed() const override { return disposed_; }

 private:
  std::string name_;
  bool disposed_ = false;
};

// Installs every service above (Tools::HostServices); RemoveTerminalServices takes them out.
void InstallTerminalServices();
void RemoveTerminalServices();

}  // namespace Halvex::Terminal

#include "halvex/Win32MacrosRestore.h"
