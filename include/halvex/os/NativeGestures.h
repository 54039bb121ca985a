#pragma once
// The system's gesture source as a host's gesture service, for a host without one of its own
// (Tools::HostServices::SetGesture(OS::CreateNativeGestures())). Windows: the gesture functions
// of User32.dll, bound at run time so that a system without them only loses gestures, and
// touch support from the digitizer the system reports. Elsewhere gestures come from a window
// toolkit: null.

#include <memory>

#include "halvex/tools/host/GestureHost.h"

namespace Halvex::OS {

std::shared_ptr<Tools::GestureHost> CreateNativeGestures();

}  // namespace Halvex::OS
