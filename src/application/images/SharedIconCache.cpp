#include "application/images/SharedIconCache.h"

#include <optional>
#include <unordered_map>
#include <utility>

#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application::Detail::SharedIconCache {
namespace {

std::optional<std::unordered_map<std::string, std::shared_ptr<Tools::Bitmap>>> iconImages;
StoredIconLookup storedIconLookup = nullptr;

const bool registered = Testing::RegisterReset([] {
  iconImages.reset();
  storedIconLookup = nullptr;
});

}  // namespace

bool Exists() { return iconImages.has_value(); }

void Create() { iconImages.emplace(); }

const std::shared_ptr<Tools::Bitmap>* Find(const std::string& key) {
  if (!iconImages) return nullptr;
  const auto found = iconImages->find(key);
  return found == iconImages->end() ? nullptr : &found->second;
}

void Store(const std::string& key, std::shared_ptr<Tools::Bitmap> image) {
  if (iconImages) (*iconImages)[key] = std::move(image);
}

void SetStoredIconLookup(StoredIconLookup lookup) { storedIconLookup = lookup; }

std::shared_ptr<Tools::Bitmap> StoredIcon(uint32_t dpi, int32_t size, const std::string& key) {
  return storedIconLookup ? storedIconLookup(dpi, size, key) : nullptr;
}

}  // namespace Halvex::Application::Detail::SharedIconCache
