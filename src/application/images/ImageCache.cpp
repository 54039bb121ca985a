#include "application/images/ImageCache.h"

#include <algorithm>

namespace Halvex::Application::Detail {

bool ImageCache::TryGet(std::string_view key, Image& image) const {
  const Shard& shard = ShardOf(key);
  std::shared_lock lock(shard.mutex);
  const auto found = shard.slots.find(key);
  if (found == shard.slots.end()) return false;
  Slot& slot = *found->second;
  // A slot is marked ready under the shard's exclusive lock, so the shared lock suffices to
  // read the flag; one still being made is answered by Fill, which waits for it.
  if (!slot.ready) return false;
  image = slot.image;
  return true;
}

ImageCache::Image ImageCache::Fill(std::string_view key, const std::function<Image()>& make) {
  Shard& shard = ShardOf(key);
  std::shared_ptr<Slot> slot;
  {
    std::unique_lock lock(shard.mutex);
    const auto found = shard.slots.find(key);
    if (found != shard.slots.end()) {
      slot = found->second;
      if (slot->ready) return slot->image;
      lock.unlock();
      std::unique_lock wait(slot->mutex);
      slot->made.wait(wait, [&] { return slot->ready; });
      return slot->image;
    }
    slot = std::make_shared<Slot>();
    shard.slots.emplace(std::string(key), slot);
  }

  Image image;
  try {
    image = make();
  } catch (...) {
    {
      std::unique_lock lock(shard.mutex);
      const auto found = shard.slots.find(key);
      if (found != shard.slots.end() && found->second == slot) shard.slots.erase(found);
      std::lock_guard done(slot->mutex);
      slot->ready = true;  // the waiters get null; a later call tries again
    }
    slot->made.notify_all();
    throw;
  }
  {
    std::unique_lock lock(shard.mutex);
    std::lock_guard done(slot->mutex);
    slot->image = image;
    slot->ready = true;
  }
  slot->made.notify_all();
  return image;
}

void ImageCache::Set(std::string_view key, Image image) {
  auto slot = std::make_shared<Slot>();
  slot->image = std::move(image);
  slot->ready = true;
  Shard& shard = ShardOf(key);
  std::shared_ptr<Slot> previous;
  std::unique_lock lock(shard.mutex);
  auto& entry = shard.slots[std::string(key)];
  previous = std::move(entry);  // dropped after the lock, with whatever it holds
  entry = std::move(slot);
  lock.unlock();
}

void ImageCache::Clear() {
  for (Shard& shard : shards_) {
    decltype(shard.slots) dropped;
    {
      std::unique_lock lock(shard.mutex);
      dropped.swap(shard.slots);
    }
  }
}

std::vector<std::string> ImageCache::Keys() const {
  std::vector<std::string> keys;
  for (const Shard& shard : shards_) {
    std::shared_lock lock(shard.mutex);
    for (const auto& entry : shard.slots) keys.push_back(entry.first);
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace Halvex::Application::Detail
