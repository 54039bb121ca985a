#include "halvex/os/NativeClipboard.h"

namespace Halvex::OS {

// The X11 and Wayland clipboards are a window toolkit's; a host that has one offers it.
std::shared_ptr<Tools::ClipboardHost> CreateNativeClipboard() { return nullptr; }

}  // namespace Halvex::OS
