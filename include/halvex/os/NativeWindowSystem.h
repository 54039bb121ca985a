#pragma once
// The system's window functions as a host's window-system service, for a host that has no
// toolkit of its own in between (Tools::HostServices::SetWindowSystem(OS::CreateNativeWindowSystem())).
// Windows: SendMessageW, PostMessageW, SetForegroundWindow, SetWindowPos, the window menu
// through GetSystemMenu and TrackPopupMenu with TPM_RETURNCMD, GetMessageExtraInfo; handles
// are HWNDs. Elsewhere windows belong to a window toolkit, which the library does not name:
// null, and the library does without.

#include <memory>

#include "halvex/tools/host/WindowSystemHost.h"

namespace Halvex::OS {

std::shared_ptr<Tools::WindowSystemHost> CreateNativeWindowSystem();

}  // namespace Halvex::OS
