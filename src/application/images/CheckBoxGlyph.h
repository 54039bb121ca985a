#pragma once
// The standard check box glyph in its three normal looks, drawn pixel by pixel where the
// platform lends no renderer: a one-pixel dark frame (thicker on dense screens) around a white
// square that holds a tick (checked) or a filled square (mixed).

#include <cstdint>

#include "halvex/tools/drawing/Bitmap.h"
#include "halvex/tools/drawing/Geometry.h"

namespace Halvex::Application::Detail {

enum class CheckBoxGlyphLook { UncheckedNormal, CheckedNormal, MixedNormal };

// The glyph's size on a screen of dpi: 13 by 13 at 96 DPI, scaled with the screen.
Tools::Size CheckBoxGlyphSize(uint32_t dpi);

// Draws the glyph of CheckBoxGlyphSize(dpi) with its top left corner at origin; the parts
// outside the target are left out.
void DrawCheckBoxGlyph(Tools::Bitmap& target, Tools::Point origin, CheckBoxGlyphLook look, uint32_t dpi);

}  // namespace Halvex::Application::Detail
