// The Windows display: the device context of the screen for its resolution, and the monitor
// API with the display settings of the monitor's device for its geometry.

#include "os/windows/Win32.h"

#include <memory>
#include <optional>

#include "halvex/os/Display.h"

#ifdef _MSC_VER
#pragma comment(lib, "user32.lib")
#pragma comment(lib, "gdi32.lib")
#endif

namespace Halvex::OS {
namespace {

class WindowsDisplay final : public Display {
 public:
  std::optional<uint32_t> ScreenDpi() const override {
    HDC screen = ::GetDC(nullptr);
    if (screen == nullptr) return std::nullopt;
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    if (dpi <= 0) return std::nullopt;
    return static_cast<uint32_t>(dpi);
  }

  // The monitor's rectangle is in the coordinates this program sees (scaled down when the
  // system stretches a program that is not DPI-aware); the device's current display mode is
  // in real pixels.
  std::optional<MonitorGeometry> MonitorOfWindow(Tools::WindowHandle window) const override {
    HMONITOR monitor = window != 0
                           ? ::MonitorFromWindow(reinterpret_cast<HWND>(window), MONITOR_DEFAULTTONEAREST)
                           : ::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    if (monitor == nullptr) return std::nullopt;
    MONITORINFOEXW info{};
    info.cbSize = sizeof info;
    if (!::GetMonitorInfoW(monitor, &info)) return std::nullopt;
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    if (!::EnumDisplaySettingsW(info.szDevice, ENUM_CURRENT_SETTINGS, &mode)) return std::nullopt;
    MonitorGeometry geometry;
    geometry.LogicalWidth = info.rcMonitor.right - info.rcMonitor.left;
    geometry.LogicalHeight = info.rcMonitor.bottom - info.rcMonitor.top;
    geometry.PhysicalWidth = static_cast<int32_t>(mode.dmPelsWidth);
    geometry.PhysicalHeight = static_cast<int32_t>(mode.dmPelsHeight);
    if (geometry.LogicalWidth <= 0 || geometry.LogicalHeight <= 0 || geometry.PhysicalWidth <= 0 ||
        geometry.PhysicalHeight <= 0)
      return std::nullopt;
    return geometry;
  }
};

}  // namespace

std::shared_ptr<Display> CreateNativeDisplay() { return std::make_shared<WindowsDisplay>(); }

}  // namespace Halvex::OS
