/*
 * Keeps the process-wide image caches and the list of icon sizes, and builds the cache keys, file
 * paths and stretched bitmaps that go with them. The state sits in one Store reached through
 * TheStore; the caches do their own locking, while the sizes are guarded by sizesMutex.
 */
#include "application/images/IconStore.h"

#include <mutex>

#include "application/images/LowerInvariant.h"
#include "application/platform/BitmapStretch.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/drawing/ImageCodec.h"

namespace Halvex::Application::Detail {
namespace {

struct Store {
  ImageCache icons;
  ImageCache others;
  std::mutex sizesMutex;
  std::vector<int32_t> sizes;
};

// Built on first use, so the store is ready even for callers that run during static
// initialisation.
Store& TheStore() {
  static Store store;
  return store;
}

const bool registered = Testing::RegisterReset([] {
  Store& store = TheStore();
  store.icons.Clear();
  store.others.Clear();
  std::lock_guard lock(store.sizesMutex);
  store.sizes.clear();
});

}  // namespace

ImageCache& IconImageCache() { return TheStore().icons; }
ImageCache& OtherImageCache() { return TheStore().others; }

// Returns a copy made under the lock, so a caller can walk it while SetIconSizes replaces the
// list.
std::vector<int32_t> IconSizes() {
  std::lock_guard lock(TheStore().sizesMutex);
  return TheStore().sizes;
}

void SetIconSizes(std::vector<int32_t> sizes) {
  std::lock_guard lock(TheStore().sizesMutex);
  TheStore().sizes = std::move(sizes);
}

// For example, 32 and "Folder" give "32:folder".
std::string ImageCacheKey(int64_t number, std::string_view key) {
  std::string text = std::to_string(number);
  text += ':';
  text += LowerInvariant(key);
  return text;
}

// The product is taken in 64 bits: 100000 by 100000 would overflow 32 and could slip past the cap.
std::shared_ptr<Tools::Bitmap> StretchedCopy(const Tools::Bitmap& image, int32_t width, int32_t height) {
  // The decoders' cap holds for what is drawn as well: an absurd size or resolution asked
  // for gives no image rather than an allocation of gigabytes.
  if (width <= 0 || height <= 0 || int64_t{width} * height > Tools::MaxDecodedPixels) return nullptr;
  auto copy = std::make_shared<Tools::Bitmap>(StretchBitmap(image, width, height));
  copy->SetRawFormat(Tools::ImageFormat::MemoryBmp);  // drawn, not decoded
  return copy;
}

void AppendImageFileName(std::string& path, std::string_view key) {
  const size_t start = path.size();
  path += key;
  path += ".png";
  // Only the key's own characters are converted; whatever path held before stays as it is. No
  // separator is put between the two, so the folder must bring its own.
  for (size_t i = start; i < start + key.size(); ++i)
    if (path[i] == '\\') path[i] = OS::PathSeparator;
}

std::string ImageFilePath(const std::string& folder, std::string_view key) {
  std::string path = folder;
  AppendImageFileName(path, key);
  return path;
}

}  // namespace Halvex::Application::Detail
