#pragma once
// What the system tells about one gesture message (Win32 GESTUREINFO fields).

#include <cstdint>

#include "halvex/tools/host/IWin32Window.h"

namespace Halvex::Tools {

struct GestureInfo {
  uint32_t Flags = 0;       // GF_BEGIN 0x1, GF_INERTIA 0x2, GF_END 0x4
  uint32_t Id = 0;          // GID_ numbering: 1 begin ... 7 press and tap
  WindowHandle Target = 0;  // the window the gesture is aimed at
  int16_t X = 0;            // location in screen coordinates
  int16_t Y = 0;
  uint32_t InstanceId = 0;
  uint32_t SequenceId = 0;
  uint64_t Arguments = 0;
  uint32_t ExtraArgs = 0;
};

}  // namespace Halvex::Tools
