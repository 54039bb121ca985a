/*
 * Produces small icons in code and the cache keys that name them. The colour, layout and folder
 * icons are painted on a fixed pixel grid and pass through ForDpi, which scales them when needed;
 * the check box is drawn at device resolution instead. The three colour icons read their col
 * argument differently: as a colour table index, as a plain ARGB value, or as a premultiplied ARGB
 * value. The key functions only build text and draw nothing.
 */
#include "application/images/GeneratedIconDrawing.h"

#include <algorithm>
#include <memory>

#include "application/images/CheckBoxGlyph.h"
#include "application/images/IconStore.h"
#include "halvex/application/core/ReferenceData.h"
#include "halvex/application/platform/DpiHelper.h"

namespace Halvex::Application::Detail {
namespace {

constexpr int32_t side = 16;
// White with zero alpha, unlike empty below, which has zero in all four channels.
constexpr Tools::Color transparent = Tools::Color::FromArgb(0, 255, 255, 255);
constexpr Tools::Color black = Tools::Color::FromArgb(255, 0, 0, 0);
constexpr Tools::Color white = Tools::Color::FromArgb(255, 255, 255, 255);
constexpr Tools::Color empty = Tools::Color::FromArgb(0, 0, 0, 0);

// The 16-pixel drawing as it is at 96 DPI, scaled for any other.
Tools::Bitmap ForDpi(uint32_t dpi, Tools::Bitmap drawing) {
  if (dpi == DpiHelper::LogicalDpi()) return drawing;
  return DpiHelper::Scale(DpiHelper::LogicalDpi(), dpi, drawing);
}

// A missing table or an index that is not enabled gives a fully transparent fill rather than an
// error.
Tools::Color LayerColor(uint32_t col) {
  const std::shared_ptr<Tools::Colors> colors = Application::Colors();
  const auto index = static_cast<int32_t>(col);
  if (!colors || !colors->IsEnableIndex(index)) return empty;
  return colors->Item(index)->Color;
}

// The pixel's straight-alpha value for a premultiplied ARGB value; channels above the alpha
// (not a valid premultiplied value) saturate.
Tools::Color FromPremultiplied(uint32_t argb) {
  const Tools::Color c{argb};
  const uint32_t a = c.A();
  // Opaque values are the same in both forms, and zero alpha must leave before the division.
  if (a == 255) return c;
  if (a == 0) return empty;
  // Adding a / 2 rounds to nearest. With a = 128, a channel of 64 becomes (16320 + 64) / 128 =
  // 128, while 200 would give 398 and is held at 255.
  const auto channel = [a](uint32_t v) { return static_cast<uint8_t>(std::min<uint32_t>(255, (v * 255 + a / 2) / a)); };
  return Tools::Color::FromArgb(static_cast<uint8_t>(a), channel(c.R()), channel(c.G()), channel(c.B()));
}

// The area to repaint in the folder picture: a short tab in row 4 and the body in rows 5 to 12.
bool InFolderMask(int32_t x, int32_t y) {
  if (y == 4) return x >= 2 && x <= 7;
  return y >= 5 && y <= 12 && x >= 2 && x <= 13;
}

}  // namespace

// The pixel size is part of the key, so icons made for different device scalings do not share an
// entry.
std::string GeneratedIconKey(std::string_view name) {
  return ImageCacheKey(DpiHelper::ToDevice(side), name);
}

std::string ColorIconKey(uint32_t col) { return GeneratedIconKey("LayerColor(" + std::to_string(col) + ")"); }
std::string LayoutIconKey(uint32_t col) { return GeneratedIconKey("LayoutTab(" + std::to_string(col) + ")"); }
std::string FolderIconKey(uint32_t col) { return GeneratedIconKey("FolderColor(" + std::to_string(col) + ")"); }

// Any state other than the first two counts as indeterminate, as in CreateCheckBoxIcon.
std::string CheckBoxIconKey(CheckState state) {
  const char* name = state == CheckState::Unchecked ? "Unchecked"
                     : state == CheckState::Checked ? "Checked"
                                                    : "Indeterminate";
  return GeneratedIconKey(std::string("CheckBox(") + name + ")");
}

Tools::Bitmap CreateColorIcon(uint32_t dpi, uint32_t col) {
  const Tools::Color fill = LayerColor(col);
  Tools::Bitmap bitmap(side, side);
  for (int32_t y = 0; y < side; ++y) {
    for (int32_t x = 0; x < side; ++x) {
      // The fill is tested before the frame because the frame's rectangle contains it; only the
      // one-pixel rim is left for black.
      if (x >= 2 && x <= 13 && y >= 4 && y <= 11) {
        bitmap.SetPixel(x, y, fill);
      } else if (x >= 1 && x <= 14 && y >= 3 && y <= 12) {
        bitmap.SetPixel(x, y, black);
      } else {
        bitmap.SetPixel(x, y, transparent);
      }
    }
  }
  return ForDpi(dpi, std::move(bitmap));
}

Tools::Bitmap CreateLayoutIcon(uint32_t dpi, uint32_t col) {
  // Zero stands for no colour and gives white; other values are used as they are, alpha included.
  const Tools::Color fill = col == 0 ? white : Tools::Color{col};
  const auto pixel = [&fill](int32_t x, int32_t y) {
    if (x < 1 || x > 14 || y < 3 || y > 12) return transparent;
    // The lower right corner is cut in steps of one, two and three pixels. This has to precede the
    // edge test, which would paint those pixels black.
    const bool cutCorner = (y == 10 && x == 14) || (y == 11 && x >= 13) || (y == 12 && x >= 12);
    if (cutCorner) return transparent;
    if (x == 1 || x == 14 || y == 3 || y == 12) return black;
    // This line, the next and the two diagonal pixels outline the folded corner.
    if (y == 8 && x >= 11) return black;
    if (x == 11 && y >= 8) return black;
    if ((x == 13 && y == 10) || (x == 12 && y == 11)) return black;
    return fill;
  };
  Tools::Bitmap bitmap(side, side);
  for (int32_t y = 0; y < side; ++y) {
    for (int32_t x = 0; x < side; ++x) bitmap.SetPixel(x, y, pixel(x, y));
  }
  return ForDpi(dpi, std::move(bitmap));
}

Tools::Bitmap CreateFolderIcon(uint32_t dpi, const Tools::Bitmap& folder, uint32_t col) {
  // A fresh bitmap: the stored folder picture is shared and stays untouched.
  Tools::Bitmap bitmap(folder.Width(), folder.Height());
  bitmap.Pixels() = folder.Pixels();
  const Tools::Color paint = FromPremultiplied(col);
  for (int32_t y = 0; y < bitmap.Height(); ++y) {
    for (int32_t x = 0; x < bitmap.Width(); ++x) {
      // The mask is in the picture's own pixels, so it is applied before any scaling. It replaces
      // the pixels, alpha included, rather than blending.
      if (InFolderMask(x, y)) bitmap.SetPixel(x, y, paint);
    }
  }
  return ForDpi(dpi, std::move(bitmap));
}

Tools::Bitmap CreateCheckBoxIcon(uint32_t dpi, CheckState state) {
  const CheckBoxGlyphLook look = state == CheckState::Checked     ? CheckBoxGlyphLook::CheckedNormal
                                 : state == CheckState::Unchecked ? CheckBoxGlyphLook::UncheckedNormal
                                                                  : CheckBoxGlyphLook::MixedNormal;
  // Bitmap and glyph are both sized for the device, so the result is scaled only if another DPI is
  // asked for.
  const int32_t s = DpiHelper::ToDevice(side);
  const uint32_t deviceDpi = DpiHelper::DeviceDpi();
  Tools::Bitmap bitmap(s, s);
  std::fill(bitmap.Pixels().begin(), bitmap.Pixels().end(), transparent.Argb);
  const Tools::Size glyph = CheckBoxGlyphSize(deviceDpi);
  // Each half is rounded down by itself: a 13-pixel glyph in 16 pixels starts at 8 - 6 = 2,
  // leaving two pixels before it and one after.
  DrawCheckBoxGlyph(bitmap, {s / 2 - glyph.Width / 2, s / 2 - glyph.Height / 2}, look, deviceDpi);
  if (dpi == deviceDpi) return bitmap;
  return DpiHelper::Scale(deviceDpi, dpi, bitmap);
}

}  // namespace Halvex::Application::Detail
