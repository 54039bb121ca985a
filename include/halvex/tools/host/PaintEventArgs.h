#pragma once
// What the host passes to a paint handler: the surface and the area to repaint.

#include "halvex/tools/drawing/Geometry.h"
#include "halvex/tools/host/Graphics.h"

namespace Halvex::Tools {

class PaintEventArgs {
 public:
  PaintEventArgs(Tools::Graphics& graphics, const Rectangle& clipRectangle)
      : graphics_(graphics), clipRectangle_(clipRectangle) {}

  Tools::Graphics& Graphics() const { return graphics_; }
  const Rectangle& ClipRectangle() const { return clipRectangle_; }

 private:
  Tools::Graphics& graphics_;
  Rectangle clipRectangle_;
};

}  // namespace Halvex::Tools
