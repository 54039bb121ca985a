#pragma once
// The screen's resolution as the library sees it: the DPI of the screen the main window is
// on (Qt's logical DPI times its device pixel ratio, so a 150 % screen is 144 DPI), and the
// monitor of a window. Changing it (the window moved to another screen) hands the new DPI to
// the DPI helper and the icon store.

#include <QScreen>
#include <atomic>
#include <cstdint>
#include <optional>

#include "halvex/os/Display.h"

namespace Halvex::Desktop {

// The device DPI of a screen.
uint32_t DpiOfScreen(const QScreen& screen);

class QtDisplay final : public OS::Display {
 public:
  explicit QtDisplay(uint32_t dpi) : dpi_(dpi) {}
  std::optional<uint32_t> ScreenDpi() const override { return dpi_.load(); }
  std::optional<OS::MonitorGeometry> MonitorOfWindow(Tools::WindowHandle window) const override;
  void SetDpi(uint32_t dpi) { dpi_ = dpi; }

 private:
  std::atomic<uint32_t> dpi_;
};

// Installs a QtDisplay at dpi as the library's display and lets the DPI helper read it (the
// first call, before Application::Initialize); later calls are DPI changes, handed to
// DpiHelper::SetDeviceDpi. Afterwards DpiHelper::DeviceDpi() is dpi and icons are made at
// that size.
void ApplyDeviceDpi(uint32_t dpi);

}  // namespace Halvex::Desktop
