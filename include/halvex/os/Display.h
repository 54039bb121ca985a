#pragma once
// The screen as the operating system reports it: the logical resolution of the desktop and
// the geometry of the monitor that shows a window. One implementation per OS is chosen at
// build time (CreateNativeDisplay); tests and headless hosts may install their own.

#include <cstdint>
#include <memory>
#include <optional>

#include "halvex/tools/host/IWin32Window.h"

namespace Halvex::OS {

// The monitor nearest to a window: its extent in the coordinates the program sees, and the
// pixel size of the display mode it runs in. They differ when the system scales the
// program's view of the desktop.
struct MonitorGeometry {
  int32_t LogicalWidth = 0;
  int32_t LogicalHeight = 0;
  int32_t PhysicalWidth = 0;
  int32_t PhysicalHeight = 0;
  friend bool operator==(const MonitorGeometry&, const MonitorGeometry&) = default;
};

class Display {
 public:
  virtual ~Display() = default;

  // Horizontal dots per inch of the whole screen; empty when there is no screen to ask.
  virtual std::optional<uint32_t> ScreenDpi() const = 0;
  // The monitor nearest to the window (0: no window, the primary monitor); empty when the
  // monitor or its display mode cannot be read.
  virtual std::optional<MonitorGeometry> MonitorOfWindow(Tools::WindowHandle window) const = 0;
};

// The OS implementation for this build.
std::shared_ptr<Display> CreateNativeDisplay();

// The display in use: the native one unless a replacement was installed.
Display& CurrentDisplay();
// Installs a replacement; null goes back to the native implementation.
void InstallDisplay(std::shared_ptr<Display> display);

}  // namespace Halvex::OS
