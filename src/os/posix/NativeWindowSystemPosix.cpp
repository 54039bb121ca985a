#include "halvex/os/NativeWindowSystem.h"

namespace Halvex::OS {

// Windows on X11 and Wayland are a window toolkit's; a host that has one offers its service.
std::shared_ptr<Tools::WindowSystemHost> CreateNativeWindowSystem() { return nullptr; }

}  // namespace Halvex::OS
