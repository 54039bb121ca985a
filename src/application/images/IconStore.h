#pragma once
// The icon store's caches and sizes, shared with the icons drawn at run time (which keep
// their images in the icon cache under keys of the same form).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "application/images/ImageCache.h"

namespace Halvex::Application::Detail {

// Icons by "<pixel size>:<lower-case key>".
ImageCache& IconImageCache();
// Other images by "<dpi>:<lower-case key>".
ImageCache& OtherImageCache();
// The sizes Initialize found, ascending, without duplicates.
std::vector<int32_t> IconSizes();
void SetIconSizes(std::vector<int32_t> sizes);

// "{0}:{1}": number, then the key lower-cased without regard to locale.
std::string ImageCacheKey(int64_t number, std::string_view key);

// A new bitmap of exactly width x height with image drawn stretched over all of it; null
// when either side is not positive or it would have more than Tools::MaxDecodedPixels.
std::shared_ptr<Tools::Bitmap> StretchedCopy(const Tools::Bitmap& image, int32_t width, int32_t height);

// folder + key + ".png", with each backslash of key (a sub-folder) as the platform's separator.
std::string ImageFilePath(const std::string& folder, std::string_view key);
// The same appended to path.
void AppendImageFileName(std::string& path, std::string_view key);

}  // namespace Halvex::Application::Detail
