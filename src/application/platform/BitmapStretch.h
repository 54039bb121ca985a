#pragma once
// Resampling of a 32-bit ARGB bitmap to another size, separable and in premultiplied alpha
// so that transparent neighbours do not darken the edges of what is drawn: a box
// (area-average) filter along an axis that shrinks, linear interpolation between pixel
// centres (edges clamped) along an axis that grows, a plain copy along an axis that keeps
// its size. A fully transparent result pixel is transparent black.

#include <cstdint>

#include "halvex/tools/drawing/Bitmap.h"

namespace Halvex::Application::Detail {

// A new width x height bitmap with source drawn stretched over all of it; a bitmap of the
// same size is returned as an exact copy. A source without pixels gives a transparent result.
Tools::Bitmap StretchBitmap(const Tools::Bitmap& source, int32_t width, int32_t height);

}  // namespace Halvex::Application::Detail
