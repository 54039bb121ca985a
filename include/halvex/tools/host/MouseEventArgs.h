#pragma once
// What the host reports with a mouse event: the button, the click count, the position in
// client coordinates and the wheel delta.

#include <cstdint>

#include "halvex/tools/drawing/Geometry.h"
#include "halvex/tools/host/MouseButtons.h"

namespace Halvex::Tools {

struct MouseEventArgs {
  MouseButtons Button = MouseButtons::None;
  int32_t Clicks = 0;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Delta = 0;

  // The position (X, Y) in the control's client coordinates.
  Point Location() const { return {X, Y}; }
};

}  // namespace Halvex::Tools
