#pragma once
// Window-system functions on raw window handles, for callers that hold a handle rather than
// a Control. Messages use the Win32 numbering; the host carries out what its toolkit can.

#include <cstdint>

#include "halvex/tools/drawing/Geometry.h"
#include "halvex/tools/host/IWin32Window.h"

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Tools {

class WindowSystemHost {
 public:
  virtual ~WindowSystemHost() = default;

  // Sends a message and waits for the answer (0 when the window does not handle it).
  virtual std::intptr_t SendMessage(WindowHandle window, uint32_t message, std::uintptr_t wParam,
                                    std::intptr_t lParam) = 0;
  // Queues a message; false when it could not be queued.
  virtual bool PostMessage(WindowHandle window, uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) = 0;
  // Win32 spellings (halvex/Win32MacrosSuspend.h); a host overrides the two above.
  std::intptr_t SendMessageA(WindowHandle window, uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return SendMessage(window, message, wParam, lParam);
  }
  // SendMessage under its Win32 wide-character name.
  std::intptr_t SendMessageW(WindowHandle window, uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return SendMessage(window, message, wParam, lParam);
  }
  // PostMessage under its Win32 ANSI name.
  bool PostMessageA(WindowHandle window, uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return PostMessage(window, message, wParam, lParam);
  }
  // PostMessage under its Win32 wide-character name.
  bool PostMessageW(WindowHandle window, uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return PostMessage(window, message, wParam, lParam);
  }
  // Brings the window to the front and gives it the input focus.
  virtual bool SetForegroundWindow(WindowHandle window) = 0;
  // Places window after insertAfter in the Z order (the special handles -1 topmost,
  // -2 not topmost, 0 top, 1 bottom included); flags are the Win32 SWP_ flags.
  virtual bool SetWindowPos(WindowHandle window, WindowHandle insertAfter, int32_t x, int32_t y, int32_t width,
                            int32_t height, uint32_t flags) = 0;
  // Opens the window menu (system menu) of window at a screen position and waits for the
  // choice: the chosen command (e.g. 0xF020 minimise), 0 when dismissed.
  virtual uint32_t TrackSystemMenu(WindowHandle window, const Point& screenPosition) = 0;
  // The extra information the system attached to the message being handled (it marks
  // mouse messages made from pen or touch input); 0 when there is none.
  virtual std::intptr_t MessageExtraInfo() const = 0;
};

}  // namespace Halvex::Tools

#include "halvex/Win32MacrosRestore.h"
