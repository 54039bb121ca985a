/*
 * Forwards a few window calls to the host's window system service, which is fetched on each call.
 * Without that service they answer 0 or false instead of failing.
 */
#include "halvex/application/feedback/WinAPI.h"

#include "halvex/tools/host/HostServices.h"

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Application {
namespace {

// SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW
constexpr uint32_t ZOrderOnly = 0x0053;

}  // namespace

int32_t WinAPI::SendMessage(Tools::WindowHandle hWnd, uint32_t msg, uint32_t wParam, int32_t lParam) {
  const auto windowSystem = Tools::HostServices::WindowSystem();
  if (!windowSystem) return 0;
  const std::intptr_t result =
      windowSystem->SendMessage(hWnd, msg, static_cast<std::uintptr_t>(wParam), static_cast<std::intptr_t>(lParam));
  // Keeps the low 32 bits of a pointer-sized result: 0x100000002 comes back as 2. The unsigned
  // steps make the cut explicit.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<std::uintptr_t>(result)));
}

bool WinAPI::SetForegroundWindow(Tools::WindowHandle hWnd) {
  const auto windowSystem = Tools::HostServices::WindowSystem();
  return windowSystem && windowSystem->SetForegroundWindow(hWnd);
}

bool WinAPI::SetWindowPos(Tools::WindowHandle hWnd, Tools::WindowHandle hWndInsertAfter) {
  const auto windowSystem = Tools::HostServices::WindowSystem();
  // The four zeros are position and size, which the flags tell the system to ignore.
  return windowSystem && windowSystem->SetWindowPos(hWnd, hWndInsertAfter, 0, 0, 0, 0, ZOrderOnly);
}

}  // namespace Halvex::Application

#include "halvex/Win32MacrosRestore.h"
