#pragma once
// Redrawing of windows stopped and restarted with nesting per window, and a window's system
// menu. Only the outermost SuspendDrawing sends the window the redraw switch off (message
// 0x000B, wParam 0) and only the ResumeDrawing that ends it switches redrawing on again
// (wParam 1) and repaints: at once with its children (refresh) or by marking them. A window
// without a native window or hidden when the suspension is asked for is not switched off and
// not counted, so its resume does nothing; a window destroyed while suspended leaves the
// count with it. User-interface thread.

#include <cstdint>

#include "halvex/tools/drawing/Geometry.h"
#include "halvex/tools/host/Control.h"
#include "halvex/tools/host/Form.h"

namespace Halvex::Application {

// Window helpers: nested suspension of a window's drawing and its system menu.
class Windows {
 public:
  Windows() = delete;

  // Stops the window's redrawing, or deepens a suspension already running; a window without
  // a native window or not visible is left alone.
  static void SuspendDrawing(Tools::Control& control);
  // Ends one level of the window's suspension; the last one switches redrawing on and
  // repaints: at once with the children when refresh, else by marking them for repainting.
  // A window that is not suspended is left alone.
  static void ResumeDrawing(Tools::Control& control, bool refresh);
  // Opens the window menu of form at a screen position (the host's window system,
  // Tools::HostServices::WindowSystem) and posts the chosen command to the form as a system
  // command (0x0112). Nothing happens without a choice or without the window system.
  static void ShowSystemMenu(Tools::Form& form, const Tools::Point& position);

  // The nesting depth of a window's suspension (0: drawn normally).
  static int32_t SuspendCount(const Tools::Control& control);
};

}  // namespace Halvex::Application
