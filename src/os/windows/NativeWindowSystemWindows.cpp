#include "halvex/os/NativeWindowSystem.h"

#include "os/windows/Win32.h"

#include <memory>

#ifdef _MSC_VER
#pragma comment(lib, "user32.lib")
#endif

// The overrides carry names that windows.h defines as macros (SendMessage, PostMessage).
#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::OS {
namespace {

HWND ToHwnd(Tools::WindowHandle handle) { return reinterpret_cast<HWND>(handle); }

class WindowsWindowSystem final : public Tools::WindowSystemHost {
 public:
  std::intptr_t SendMessage(Tools::WindowHandle window, uint32_t message, std::uintptr_t wParam,
                            std::intptr_t lParam) override {
    return static_cast<std::intptr_t>(
        ::SendMessageW(ToHwnd(window), message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam)));
  }

  bool PostMessage(Tools::WindowHandle window, uint32_t message, std::uintptr_t wParam,
                   std::intptr_t lParam) override {
    return ::PostMessageW(ToHwnd(window), message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam)) != FALSE;
  }

  bool SetForegroundWindow(Tools::WindowHandle window) override { return ::SetForegroundWindow(ToHwnd(window)) != FALSE; }

  bool SetWindowPos(Tools::WindowHandle window, Tools::WindowHandle insertAfter, int32_t x, int32_t y,
                    int32_t width, int32_t height, uint32_t flags) override {
    // The special insert-after handles (-1 topmost, -2 not topmost, 0 top, 1 bottom) are
    // HWND values of their own and pass through as they are.
    return ::SetWindowPos(ToHwnd(window), ToHwnd(insertAfter), x, y, width, height, flags) != FALSE;
  }

  uint32_t TrackSystemMenu(Tools::WindowHandle window, const Tools::Point& screenPosition) override {
    const HWND hwnd = ToHwnd(window);
    const HMENU menu = ::GetSystemMenu(hwnd, FALSE);
    if (menu == nullptr) return 0;
    // TPM_RETURNCMD only: left and top aligned to the point, left button; the choice comes
    // back instead of being posted, and the caller carries it out.
    const BOOL command = ::TrackPopupMenu(menu, TPM_RETURNCMD, screenPosition.X, screenPosition.Y, 0, hwnd, nullptr);
    return command > 0 ? static_cast<uint32_t>(command) : 0;
  }

  std::intptr_t MessageExtraInfo() const override { return static_cast<std::intptr_t>(::GetMessageExtraInfo()); }
};

}  // namespace

std::shared_ptr<Tools::WindowSystemHost> CreateNativeWindowSystem() {
  return std::make_shared<WindowsWindowSystem>();
}

}  // namespace Halvex::OS

#include "halvex/Win32MacrosRestore.h"
