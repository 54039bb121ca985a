#pragma once
// The host services the library takes from the user interface, on Qt: message boxes
// (QMessageBox), the current cursor (the application's override cursor), the held modifier
// keys, the clipboard's formats and the window-system calls on raw handles.

#include <QObject>
#include <QStringList>
#include <map>
#include <string>

#include "halvex/tools/host/ClipboardHost.h"
#include "halvex/tools/host/CursorHost.h"
#include "halvex/tools/host/KeyboardHost.h"
#include "halvex/tools/host/MessageBoxHost.h"
#include "halvex/tools/host/WindowSystemHost.h"
#include "halvex/tools/reference/Cursor.h"

class QMessageBox;

namespace Halvex::Desktop {

class DesktopMessageBox final : public Tools::MessageBoxHost {
 public:
  Tools::DialogResult Show(Tools::IWin32Window* owner, const std::string& text, const std::string& caption,
                           Tools::MessageBoxButtons buttons, Tools::MessageBoxIcon icon,
                           Tools::MessageBoxDefaultButton defaultButton, Tools::MessageBoxOptions options) override;
};

// The box Show would open, without running it (for Show and its tests): buttons in the
// window system's order, the default button and icon set.
QMessageBox* BuildMessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                             Tools::MessageBoxButtons buttons, Tools::MessageBoxIcon icon,
                             Tools::MessageBoxDefaultButton defaultButton, Tools::MessageBoxOptions options);

class DesktopCursor final : public Tools::CursorHost {
 public:
  Tools::Cursor Current() const override { return current_; }
  // The default cursor takes the override away; any other replaces it.
  void SetCurrent(const Tools::Cursor& cursor) override;

 private:
  Tools::Cursor current_{"Default", ""};
  bool overriding_ = false;
};

class DesktopKeyboard final : public Tools::KeyboardHost {
 public:
  Tools::Keys ModifierKeys() const override;
};

// Qt's clipboard holds MIME types: text is the window system's text formats (1 text,
// 13 Unicode text), an image its bitmap formats (2 bitmap, 8 DIB); other types get
// registered numbers under their MIME name.
class DesktopClipboard final : public Tools::ClipboardHost {
 public:
  bool Open() override;
  void Close() override { open_ = false; }
  uint32_t EnumFormats(uint32_t previous) override;
  uint32_t RegisterFormat(const std::string& name) override;

 private:
  std::vector<uint32_t> formats_;
  std::map<std::string, uint32_t> registered_;
  bool open_ = false;
};

class DesktopWindowSystem final : public QObject, public Tools::WindowSystemHost {
 public:
  DesktopWindowSystem();
  std::intptr_t SendMessage(Tools::WindowHandle window, uint32_t message, std::uintptr_t wParam,
                            std::intptr_t lParam) override;
  bool PostMessage(Tools::WindowHandle window, uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool SetForegroundWindow(Tools::WindowHandle window) override;
  bool SetWindowPos(Tools::WindowHandle window, Tools::WindowHandle insertAfter, int32_t x, int32_t y, int32_t width,
                    int32_t height, uint32_t flags) override;
  uint32_t TrackSystemMenu(Tools::WindowHandle window, const Tools::Point& screenPosition) override;
  // The window system's pen/touch signature for a mouse event Qt made from a touch.
  std::intptr_t MessageExtraInfo() const override { return extraInfo_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::intptr_t extraInfo_ = 0;
};

// Installs all of the above in HostServices; Remove takes them away.
void InstallDesktopServices();
void RemoveDesktopServices();

}  // namespace Halvex::Desktop
