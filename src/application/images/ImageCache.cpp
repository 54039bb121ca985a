#include "application/images/ImageCache.h"

#include <algorithm>
#include <atomic>

namespace Halvex::Application::Detail {
namespace {

std::atomic<size_t> nextStripe{0};

}  // namespace

ImageCache::Stripe& ImageCache::ThisThreadsStripe() const {
  thread_local const size_t stripe = nextStripe.fetch_add(1, std::memory_order_relaxed) % kStripes;
  return stripes_[stripe];
}

ImageCache::Image ImageCache::Publish(std::string_view key, const Slot& slot) const {
  Image handle;
  if (slot.image) {
    // A handle of the stripe's own: it keeps the cache's handle (and so the image) alive and
    // points at the same image, but counts its references apart from the other stripes.
    auto owner = std::make_shared<Image>(slot.image);
    handle = Image(owner, owner->get());
  }
  Stripe& stripe = ThisThreadsStripe();
  std::lock_guard lock(stripe.mutex);
  stripe.images.emplace(std::string(key), handle);
  return handle;
}

bool ImageCache::TryGet(std::string_view key, Image& image) const {
  Stripe& stripe = ThisThreadsStripe();
  {
    std::lock_guard lock(stripe.mutex);
    const auto found = stripe.images.find(key);
    if (found != stripe.images.end()) {
      image = found->second;
      return true;
    }
  }
  std::shared_lock lock(mutex_);
  const auto found = slots_.find(key);
  // A slot still being made is answered by Fill, which waits for it.
  if (found == slots_.end() || !found->second->ready) return false;
  image = Publish(key, *found->second);
  return true;
}

ImageCache::Image ImageCache::Fill(std::string_view key, const std::function<Image()>& make) {
  std::shared_ptr<Slot> slot;
  {
    std::unique_lock lock(mutex_);
    const auto found = slots_.find(key);
    if (found != slots_.end()) {
      slot = found->second;
      if (slot->ready) return slot->image;
      lock.unlock();
      std::unique_lock wait(slot->mutex);
      slot->made.wait(wait, [&] { return slot->ready; });
      return slot->image;
    }
    slot = std::make_shared<Slot>();
    slots_.emplace(std::string(key), slot);
  }

  Image image;
  try {
    image = make();
  } catch (...) {
    {
      std::unique_lock lock(mutex_);
      const auto found = slots_.find(key);
      if (found != slots_.end() && found->second == slot) slots_.erase(found);
      std::lock_guard done(slot->mutex);
      slot->ready = true;  // the waiters get null; a later call tries again
    }
    slot->made.notify_all();
    throw;
  }
  {
    std::unique_lock lock(mutex_);
    std::lock_guard done(slot->mutex);
    slot->image = image;
    slot->ready = true;
  }
  slot->made.notify_all();
  return image;
}

void ImageCache::ForgetInStripes(std::string_view key) {
  for (Stripe& stripe : stripes_) {
    std::lock_guard lock(stripe.mutex);
    const auto found = stripe.images.find(key);
    if (found != stripe.images.end()) stripe.images.erase(found);
  }
}

void ImageCache::Set(std::string_view key, Image image) {
  auto slot = std::make_shared<Slot>();
  slot->image = std::move(image);
  slot->ready = true;
  std::shared_ptr<Slot> previous;
  std::unique_lock lock(mutex_);
  auto& entry = slots_[std::string(key)];
  previous = std::move(entry);  // dropped after the lock, with whatever it holds
  entry = std::move(slot);
  ForgetInStripes(key);
  lock.unlock();
}

void ImageCache::Clear() {
  Map<std::shared_ptr<Slot>> dropped;
  std::array<Map<Image>, kStripes> droppedHandles;
  {
    std::unique_lock lock(mutex_);
    dropped.swap(slots_);
    for (size_t i = 0; i < kStripes; ++i) {
      std::lock_guard stripeLock(stripes_[i].mutex);
      droppedHandles[i].swap(stripes_[i].images);
    }
  }
  // The images themselves go here, outside the locks.
}

std::vector<std::string> ImageCache::Keys() const {
  std::vector<std::string> keys;
  {
    std::shared_lock lock(mutex_);
    for (const auto& entry : slots_) keys.push_back(entry.first);
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace Halvex::Application::Detail
