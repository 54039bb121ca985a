#pragma once
// The system's message box as a host's message-box service, for a host without one of its own
// (Tools::HostServices::SetMessageBox(OS::CreateNativeMessageBox())). Windows: MessageBoxW, the
// button, icon, default-button and option values passed on unchanged (they are the MB_ values)
// and its answer taken as the dialog result. Elsewhere a message box is a window toolkit's:
// null, and the library writes the message to standard error instead.

#include <memory>

#include "halvex/tools/host/MessageBoxHost.h"

namespace Halvex::OS {

std::shared_ptr<Tools::MessageBoxHost> CreateNativeMessageBox();

}  // namespace Halvex::OS
