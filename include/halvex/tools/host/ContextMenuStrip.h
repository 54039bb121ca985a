#pragma once
// A context menu of the host. The positions of the Show overloads taking a control are in
// that control's client coordinates, the others in screen coordinates.

#include <cstdint>

#include "halvex/tools/drawing/Geometry.h"
#include "halvex/tools/host/Control.h"
#include "halvex/tools/host/ToolStripDropDownDirection.h"

namespace Halvex::Tools {

class ContextMenuStrip {
 public:
  ContextMenuStrip() = default;
  ContextMenuStrip(const ContextMenuStrip&) = delete;
  ContextMenuStrip& operator=(const ContextMenuStrip&) = delete;
  virtual ~ContextMenuStrip() = default;

  // Opens the menu: with a control, at a position in that control's client coordinates;
  // without one, at a position on the screen. The direction says which way the menu drops
  // from that point (the host's default without one).
  virtual void Show(Control& control, const Point& position, ToolStripDropDownDirection direction) = 0;
  // Opens the menu at (x, y) in control's client coordinates, in the default direction.
  virtual void Show(Control& control, int32_t x, int32_t y) = 0;
  // Opens the menu at position in control's client coordinates, in the default direction.
  virtual void Show(Control& control, const Point& position) = 0;
  // Opens the menu at a screen position, dropping in direction.
  virtual void Show(const Point& screenPosition, ToolStripDropDownDirection direction) = 0;
  // Opens the menu at (x, y) on the screen, in the default direction.
  virtual void Show(int32_t x, int32_t y) = 0;
  // Opens the menu at a screen position, in the default direction.
  virtual void Show(const Point& screenPosition) = 0;

  // Releases the menu's window resources; the menu cannot be shown afterwards.
  virtual void Dispose() = 0;
  // Whether Dispose has been called.
  virtual bool IsDisposed() const = 0;
};

}  // namespace Halvex::Tools
