/*
 * Serves the icons drawn at run time, at the device resolution, from the same cache as the stored
 * icons. Each getter builds its icon's key and hands Cached a lambda that draws the picture, so
 * drawing is put off until the key is missed. Callers share the cached bitmap itself, so a change
 * made to it would show up in later requests.
 */
#include "halvex/application/images/GeneratedIcons.h"

#include <string>
#include <utility>

#include "application/images/GeneratedIconDrawing.h"
#include "application/images/IconStore.h"
#include "application/images/SharedIconCache.h"
#include "halvex/application/platform/DpiHelper.h"

namespace Halvex::Application {
namespace {

namespace Cache = Detail::SharedIconCache;

// The cached icon under key, drawn by draw() on the first request; before the icon store is
// initialised, drawn anew every time.
template <typename Draw>
std::shared_ptr<Tools::Bitmap> Cached(const std::string& key, Draw draw) {
  if (!Cache::Exists()) return draw();
  return Detail::IconImageCache().GetOrAdd(key, draw);
}

std::shared_ptr<Tools::Bitmap> Shared(Tools::Bitmap bitmap) {
  return std::make_shared<Tools::Bitmap>(std::move(bitmap));
}

}  // namespace

std::shared_ptr<Tools::Bitmap> GeneratedIcons::GetColorIcon(uint32_t col) {
  return Cached(Detail::ColorIconKey(col),
                [col] { return Shared(Detail::CreateColorIcon(DpiHelper::DeviceDpi(), col)); });
}

std::shared_ptr<Tools::Bitmap> GeneratedIcons::GetLayoutIcon(uint32_t col) {
  return Cached(Detail::LayoutIconKey(col),
                [col] { return Shared(Detail::CreateLayoutIcon(DpiHelper::DeviceDpi(), col)); });
}

std::shared_ptr<Tools::Bitmap> GeneratedIcons::GetFolderIcon(uint32_t col) {
  return Cached(Detail::FolderIconKey(col), [col]() -> std::shared_ptr<Tools::Bitmap> {
    // Fetched at 16 pixels whatever the device dpi, because CreateFolderIcon recolours a 16 by 16
    // picture and scales the result afterwards.
    const std::shared_ptr<Tools::Bitmap> folder = Cache::StoredIcon(DpiHelper::LogicalDpi(), 16, "Folder");
    // Once the cache exists this null is stored like a picture, so the folder file is not looked
    // for again until the cache is cleared.
    if (!folder) return nullptr;
    return Shared(Detail::CreateFolderIcon(DpiHelper::DeviceDpi(), *folder, col));
  });
}

std::shared_ptr<Tools::Bitmap> GeneratedIcons::GetCheckBoxIcon(CheckState state) {
  return Cached(Detail::CheckBoxIconKey(state),
                [state] { return Shared(Detail::CreateCheckBoxIcon(DpiHelper::DeviceDpi(), state)); });
}

Tools::ImageList GeneratedIcons::CreateCheckBoxIconList() {
  // The glyphs are drawn on squares of this same device size, so they fit the list without
  // scaling.
  const int32_t s = DpiHelper::ToDevice(16);
  Tools::ImageList list({s, s}, Tools::ColorDepth::Depth32Bit);
  list.Add("Unchecked", GetCheckBoxIcon(CheckState::Unchecked));
  list.Add("Checked", GetCheckBoxIcon(CheckState::Checked));
  list.Add("Indeterminate", GetCheckBoxIcon(CheckState::Indeterminate));
  return list;
}

}  // namespace Halvex::Application
