#pragma once
// The system's multi-touch gesture source. Each capability may be missing on a system;
// the Has... queries say which are there, and a missing one quietly disables what needs it.

#include <cstdint>
#include <vector>

#include "halvex/tools/host/GestureConfig.h"
#include "halvex/tools/host/GestureInfo.h"
#include "halvex/tools/host/IWin32Window.h"

namespace Halvex::Tools {

class GestureHost {
 public:
  virtual ~GestureHost() = default;

  // The system supports touch input at all.
  virtual bool HasTouchSupport() const = 0;
  // Gesture configuration of windows can be set.
  virtual bool HasGestureConfig() const = 0;
  // Gesture messages can be decoded (and their information handles closed).
  virtual bool HasGestureInfo() const = 0;

  // Sets which gestures window receives (the library does so when a control registers for
  // gestures); false when the system refused.
  virtual bool SetGestureConfig(WindowHandle window, const std::vector<GestureConfig>& configs) = 0;
  // Decodes the information behind a gesture message's handle; false when it cannot.
  virtual bool GetGestureInfo(std::intptr_t gestureInfoHandle, GestureInfo& info) = 0;
  // Frees the information handle of a gesture message; the library calls it once for every
  // gesture message it has handled. False when the handle could not be closed.
  virtual bool CloseGestureInfoHandle(std::intptr_t gestureInfoHandle) = 0;
};

}  // namespace Halvex::Tools
