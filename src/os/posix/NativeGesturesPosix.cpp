#include "halvex/os/NativeGestures.h"

namespace Halvex::OS {

// Touch gestures on X11 and Wayland are a window toolkit's; a host that has them offers them.
std::shared_ptr<Tools::GestureHost> CreateNativeGestures() { return nullptr; }

}  // namespace Halvex::OS
