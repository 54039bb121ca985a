/*
 * Draws a check box by deciding the colour of each pixel in turn: frame, white box or mark. The
 * marks are small character grids, and DrawCheckBoxGlyph maps each inner pixel back to a grid
 * cell, so no bitmap is scaled. Both functions derive the side from the same scaling of 13, so a
 * caller can place the glyph by CheckBoxGlyphSize before drawing it.
 */
#include "application/images/CheckBoxGlyph.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "halvex/application/platform/DpiHelper.h"

namespace Halvex::Application::Detail {
namespace {

constexpr Tools::Color frameColor = Tools::Color::FromRgb(51, 51, 51);
constexpr Tools::Color boxColor = Tools::Color::FromRgb(255, 255, 255);
constexpr Tools::Color markColor = Tools::Color::FromRgb(0, 0, 0);

// The marks inside the frame, designed on the 11 by 11 inside of the 13-pixel glyph and
// sampled by pixel centre for other sizes so that they stay crisp.
constexpr int32_t markGrid = 11;
using MarkRows = std::array<std::string_view, markGrid>;
// Rows run from top to bottom and each must have markGrid characters, as the sampling indexes them
// unchecked.
constexpr MarkRows tick = {
    "...........",
    "...........",
    "........X..",
    ".......XX..",
    "..X...XXX..",
    "..XX.XXX...",
    "..XXXXX....",
    "...XXX.....",
    "....X......",
    "...........",
    "...........",
};
constexpr MarkRows mixed = {
    "...........",
    "...........",
    "..XXXXXXX..",
    "..XXXXXXX..",
    "..XXXXXXX..",
    "..XXXXXXX..",
    "..XXXXXXX..",
    "..XXXXXXX..",
    "..XXXXXXX..",
    "...........",
    "...........",
};

// Drops pixels outside the target, so a glyph may hang over an edge.
void Put(Tools::Bitmap& target, int32_t x, int32_t y, Tools::Color color) {
  if (x >= 0 && y >= 0 && x < target.Width() && y < target.Height()) target.SetPixel(x, y, color);
}

}  // namespace

Tools::Size CheckBoxGlyphSize(uint32_t dpi) {
  const int32_t side = DpiHelper::Scale(DpiHelper::LogicalDpi(), dpi, 13);
  return {side, side};
}

void DrawCheckBoxGlyph(Tools::Bitmap& target, Tools::Point origin, CheckBoxGlyphLook look, uint32_t dpi) {
  const Tools::Size size = CheckBoxGlyphSize(dpi);
  // At least one pixel, so the frame never vanishes on a low DPI.
  const int32_t frame = std::max(1, DpiHelper::Scale(DpiHelper::LogicalDpi(), dpi, 1));
  const int32_t inside = size.Width - 2 * frame;
  // Null for the unchecked look, which leaves the inside plain.
  const MarkRows* mark = look == CheckBoxGlyphLook::CheckedNormal ? &tick
                         : look == CheckBoxGlyphLook::MixedNormal ? &mixed
                                                                  : nullptr;
  for (int32_t y = 0; y < size.Height; ++y) {
    for (int32_t x = 0; x < size.Width; ++x) {
      const int32_t ix = x - frame;
      const int32_t iy = y - frame;
      Tools::Color color = boxColor;
      // If the frame took up the whole glyph, each pixel would end here, so the divisions below
      // never see an inside of zero.
      if (ix < 0 || iy < 0 || ix >= inside || iy >= inside) {
        color = frameColor;
      } else if (mark) {
        // The grid cell under the pixel's centre.
        const int32_t gx = (2 * ix + 1) * markGrid / (2 * inside);
        const int32_t gy = (2 * iy + 1) * markGrid / (2 * inside);
        if ((*mark)[gy][gx] == 'X') color = markColor;
      }
      Put(target, origin.X + x, origin.Y + y, color);
    }
  }
}

}  // namespace Halvex::Application::Detail
