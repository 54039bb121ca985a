#pragma once
// The icon cache that the icons read from files and the icons drawn at run time share: cache
// key ("{pixels}:{lower-case key}") -> image, or null for an icon that could not be had, so
// that it is not looked for again. The cache does not exist until Images::Initialize creates
// it, and creating it again forgets every entry. Used from the user-interface thread.

#include <cstdint>
#include <memory>
#include <string>

#include "halvex/tools/drawing/Bitmap.h"

namespace Halvex::Application::Detail::SharedIconCache {

bool Exists();
// Creates the cache empty (again).
void Create();
// The entry under key, or null when there is none (also before Create); the entry itself
// may hold null.
const std::shared_ptr<Tools::Bitmap>* Find(const std::string& key);
// Stores image under key; does nothing before Create.
void Store(const std::string& key, std::shared_ptr<Tools::Bitmap> image);

// How a drawn icon reaches the icons stored as files (Images::GetIcon): the icon key at size
// logical pixels for a display of dpi, or null. The icon store installs it; without one,
// there are no stored icons.
using StoredIconLookup = std::shared_ptr<Tools::Bitmap> (*)(uint32_t dpi, int32_t size, const std::string& key);
void SetStoredIconLookup(StoredIconLookup lookup);
std::shared_ptr<Tools::Bitmap> StoredIcon(uint32_t dpi, int32_t size, const std::string& key);

}  // namespace Halvex::Application::Detail::SharedIconCache
