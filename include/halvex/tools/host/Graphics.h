#pragma once
// The drawing surface a host hands to paint handlers. Only what the library draws itself is
// here; the host maps it onto its toolkit.

#include "halvex/tools/drawing/Bitmap.h"
#include "halvex/tools/drawing/Color.h"
#include "halvex/tools/drawing/Geometry.h"

namespace Halvex::Tools {

class Graphics {
 public:
  virtual ~Graphics() = default;

  // Fills the rectangle (in the control's client coordinates) with the colour.
  virtual void FillRectangle(Color color, const Rectangle& rectangle) = 0;
  // Draws the bitmap stretched over the rectangle.
  virtual void DrawImage(const Bitmap& image, const Rectangle& rectangle) = 0;
  // The classic (unthemed) size grip, drawn in the given background colour.
  virtual void DrawSizeGrip(Color backColor, const Rectangle& rectangle) = 0;
  // The size grip of the current visual style (status bar gripper, normal state); false
  // when the surface cannot draw themed elements.
  virtual bool DrawThemedSizeGrip(const Rectangle& rectangle) = 0;
};

}  // namespace Halvex::Tools
