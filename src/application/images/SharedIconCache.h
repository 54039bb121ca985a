#pragma once
// How the icons drawn at run time take part in the icon store. They keep their images in its
// icon cache (IconImageCache, keys of the same "{pixels}:{lower-case name}" form), but only
// once Images::Initialize has run; before that a request draws a new icon that nobody keeps.
// Drawings that start from a stored icon ask for it through the lookup Images::Initialize
// installs (Images::GetIcon).

#include <cstdint>
#include <memory>
#include <string>

#include "halvex/tools/drawing/Bitmap.h"

namespace Halvex::Application::Detail::SharedIconCache {

// True once Create has run.
bool Exists();
// Called by Images::Initialize, which empties the icon cache itself.
void Create();

using StoredIconLookup = std::shared_ptr<Tools::Bitmap> (*)(uint32_t dpi, int32_t size, const std::string& key);
void SetStoredIconLookup(StoredIconLookup lookup);
// The stored icon key at size logical pixels for a display of dpi; null without a lookup.
std::shared_ptr<Tools::Bitmap> StoredIcon(uint32_t dpi, int32_t size, const std::string& key);

}  // namespace Halvex::Application::Detail::SharedIconCache
