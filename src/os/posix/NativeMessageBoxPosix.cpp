#include "halvex/os/NativeMessageBox.h"

namespace Halvex::OS {

// Message boxes on X11 and Wayland are a window toolkit's; a host that has one offers it.
std::shared_ptr<Tools::MessageBoxHost> CreateNativeMessageBox() { return nullptr; }

}  // namespace Halvex::OS
