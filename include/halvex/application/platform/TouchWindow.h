#pragma once
// Multi-touch gestures for the host's windows. A window takes one of two roles: the shading
// panel (zoom, two-finger pan, two-finger tap, press-and-tap) or a button (no gestures).
// The gesture functions come from the host's gesture service (Tools::HostServices::Gesture)
// as Initialize finds it; without it, or without one of its capabilities, the operations
// that need it quietly do nothing. User-interface thread only.

#include <cstdint>
#include <optional>

#include "halvex/tools/drawing/Geometry.h"
#include "halvex/tools/host/Control.h"

namespace Halvex::Application {

enum class GestureType : int {
  Button = 0,
  ShadingPanel = 1,
};

// The numbers are the system's gesture ids (begin 1 to press-and-tap 7).
enum class GestureEvent : int {
  Non = 0,
  Begin = 1,
  End = 2,
  Zoom = 3,
  Pan = 4,
  Rotate = 5,
  TwoFingerTap = 6,
  PressAndTap = 7,
};

// One decoded gesture message (TouchWindow::CreateGestureEventArgs).
class GestureEventArgs {
 public:
  // Non for an id outside 1 to 7.
  GestureEvent Event = GestureEvent::Non;
  // The message starts the gesture.
  bool Begin = false;
  // The message ends the gesture; stays false when Begin is set.
  bool End = false;
  // In the client coordinates of the control.
  Tools::Point Location;
  // The gesture's own argument (distance, angle, ...), passed on unchanged.
  uint64_t Argument = 0;
};

class TouchWindow {
 public:
  TouchWindow() = delete;

  // The gesture window message (0x0119, WM_GESTURE to windows.h, whose macro rules that
  // name out here).
  static constexpr uint32_t GestureMessage = 0x0119;

  // Takes the host's gesture service and notes what it can do.
  static void Initialize();
  // The mouse message being handled was made by the system from pen or touch input.
  static bool IsLegacyEvent();
  // Sets the gestures of the control's window for its role (any value but ShadingPanel is
  // a button) and the pen-service property that switches flicks (and, for buttons,
  // press-and-hold) off.
  static void RegisterGestureEvent(Tools::Control& control, GestureType gestureType);
  // Removes the pen-service property; the gesture configuration stays.
  static void ReleaseGestureEvent(Tools::Control& control);
  // Decodes a gesture message for the control; lParam is its gesture-information handle,
  // which is closed whether it could be decoded or not. Empty when it cannot be decoded.
  static std::optional<GestureEventArgs> CreateGestureEventArgs(const Tools::Control& control, std::intptr_t lParam);
};

}  // namespace Halvex::Application
