#pragma once
// The pictures behind the icons drawn at run time. Each routine draws a new bitmap at 16
// logical pixels and, for a dpi other than 96, returns the copy DpiHelper::Scale makes;
// the check box glyph is drawn at the device size instead.

#include <cstdint>
#include <string>
#include <string_view>

#include "halvex/application/images/CheckState.h"
#include "halvex/tools/drawing/Bitmap.h"

namespace Halvex::Application::Detail {

// The cache key "{pixels}:{name}" of a drawn icon, name lower-cased and pixels
// DpiHelper::ToDevice(16).
std::string GeneratedIconKey(std::string_view name);
std::string ColorIconKey(uint32_t col);
std::string LayoutIconKey(uint32_t col);
std::string FolderIconKey(uint32_t col);
std::string CheckBoxIconKey(CheckState state);

// The swatch of pen colour number col of Application::Colors(); hollow when the table has no
// such entry (or there is no table yet).
Tools::Bitmap CreateColorIcon(uint32_t dpi, uint32_t col);
// A sheet with its bottom right corner turned down, filled with the ARGB colour col (0 gives
// white).
Tools::Bitmap CreateLayoutIcon(uint32_t dpi, uint32_t col);
// The 16 by 16 folder picture with the tab and the body painted in col, read as premultiplied
// ARGB; all other pixels are the folder's own.
Tools::Bitmap CreateFolderIcon(uint32_t dpi, const Tools::Bitmap& folder, uint32_t col);
// The check box glyph of the state, centred on a square of DpiHelper::ToDevice(16) pixels.
Tools::Bitmap CreateCheckBoxIcon(uint32_t dpi, CheckState state);

}  // namespace Halvex::Application::Detail
