#pragma once
// Three window functions for callers that hold raw window handles, carried out by the host's
// window system (Tools::HostServices::WindowSystem). Without it SendMessage answers 0 and the
// others false.

#include <cstdint>

#include "halvex/tools/host/IWin32Window.h"

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Application {

class WinAPI {
 public:
  WinAPI() = delete;

  // wParam widened without sign, lParam with sign; the answer cut to its low 32 bits.
  static int32_t SendMessage(Tools::WindowHandle hWnd, uint32_t msg, uint32_t wParam, int32_t lParam);
  // SendMessage under its narrow-character Win32 name (halvex/Win32MacrosSuspend.h).
  static int32_t SendMessageA(Tools::WindowHandle hWnd, uint32_t msg, uint32_t wParam, int32_t lParam) {
    return SendMessage(hWnd, msg, wParam, lParam);
  }
  // SendMessage under its wide-character Win32 name.
  static int32_t SendMessageW(Tools::WindowHandle hWnd, uint32_t msg, uint32_t wParam, int32_t lParam) {
    return SendMessage(hWnd, msg, wParam, lParam);
  }
  // Brings the window hWnd to the foreground; true when the window system did.
  static bool SetForegroundWindow(Tools::WindowHandle hWnd);
  // Z order only: hWnd placed after hWndInsertAfter (the special handles included), position
  // and size kept, shown, not activated.
  static bool SetWindowPos(Tools::WindowHandle hWnd, Tools::WindowHandle hWndInsertAfter);
};

}  // namespace Halvex::Application

#include "halvex/Win32MacrosRestore.h"
