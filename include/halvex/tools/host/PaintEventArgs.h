#pragma once
// What the host passes to a paint handler: the surface and the area to repaint.

#include "halvex/tools/drawing/Geometry.h"
#include "halvex/tools/host/Graphics.h"

namespace Halvex::Tools {

class PaintEventArgs {
 public:
  // Arguments for one paint: graphics must outlive them (only a reference is kept).
  PaintEventArgs(Tools::Graphics& graphics, const Rectangle& clipRectangle)
      : graphics_(graphics), clipRectangle_(clipRectangle) {}

  // The surface to paint on, valid during the paint handler only.
  Tools::Graphics& Graphics() const { return graphics_; }
  // The area that needs repainting, in the control's client coordinates.
  const Rectangle& ClipRectangle() const { return clipRectangle_; }

 private:
  Tools::Graphics& graphics_;
  Rectangle clipRectangle_;
};

}  // namespace Halvex::Tools
