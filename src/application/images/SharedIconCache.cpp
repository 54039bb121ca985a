/*
 * Keeps a flag and a plain function pointer in two separate atomics, so each can be set on one
 * thread and read on another; a test reset returns both to their start values.
 */
#include "application/images/SharedIconCache.h"

#include <atomic>

#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application::Detail::SharedIconCache {
namespace {

std::atomic<bool> created = false;
std::atomic<StoredIconLookup> storedIconLookup = nullptr;

const bool registered = Testing::RegisterReset([] {
  created = false;
  storedIconLookup = nullptr;
});

}  // namespace

bool Exists() { return created; }

void Create() { created = true; }

void SetStoredIconLookup(StoredIconLookup lookup) { storedIconLookup = lookup; }

std::shared_ptr<Tools::Bitmap> StoredIcon(uint32_t dpi, int32_t size, const std::string& key) {
  // Read once into a local, so that a reset between the null test and the call cannot leave a null
  // pointer to be called.
  const StoredIconLookup lookup = storedIconLookup;
  return lookup ? lookup(dpi, size, key) : nullptr;
}

}  // namespace Halvex::Application::Detail::SharedIconCache
