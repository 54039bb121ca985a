#pragma once
// A cache of images by text key that several threads may read and fill at once. A key may
// also map to nothing (an image that failed to load), so that a miss is looked for once.
//
// The cache proper is one map under a reader-writer lock. In front of it, each thread reads
// through one of a few stripes (threads are dealt out to them in turn), each with its own
// small lock and its own copy of the handles it has handed out: a hit locks only its
// stripe and counts the reference on a handle of that stripe, so threads that read the same
// image do not contend for one lock or one reference count. The image a miss makes is made
// outside every lock; other threads that miss the same key meanwhile wait for that one
// result instead of making it again, and hits on other keys do not wait for it.

#include <array>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "halvex/tools/drawing/Bitmap.h"

namespace Halvex::Application::Detail {

class ImageCache {
 public:
  using Image = std::shared_ptr<Tools::Bitmap>;

  // What the cache holds under key (which may be null); false when it holds nothing yet.
  bool TryGet(std::string_view key, Image& image) const;

  // The image under key; on a miss, make() is called once and its result, null included,
  // stored and returned. An exception from make() reaches the caller and stores nothing.
  template <class Make>
  Image GetOrAdd(std::string_view key, Make&& make) {
    Image image;
    if (TryGet(key, image)) return image;
    return Fill(key, std::function<Image()>(std::forward<Make>(make)));
  }

  // Stores image under key, replacing what was there.
  void Set(std::string_view key, Image image);
  // Forgets everything; makes in progress finish for their own callers only.
  void Clear();
  // Every key held (including keys whose image is still being made), sorted.
  std::vector<std::string> Keys() const;

 private:
  struct Slot {
    std::mutex mutex;
    std::condition_variable made;
    bool ready = false;  // written under both mutex_ (exclusive) and the slot's mutex
    Image image;
  };
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  template <class T>
  using Map = std::unordered_map<std::string, T, Hash, std::equal_to<>>;
  // The handles one group of threads has been given. Filled under a shared lock of mutex_
  // (and its own lock), emptied under the exclusive one, so it never outlives the cache.
  struct alignas(64) Stripe {
    std::mutex mutex;
    Map<Image> images;
  };
  static constexpr size_t kStripes = 16;

  Stripe& ThisThreadsStripe() const;
  // The image of a ready slot, copied into the calling thread's stripe; mutex_ is held shared.
  Image Publish(std::string_view key, const Slot& slot) const;
  void ForgetInStripes(std::string_view key);
  Image Fill(std::string_view key, const std::function<Image()>& make);

  mutable std::shared_mutex mutex_;
  Map<std::shared_ptr<Slot>> slots_;
  mutable std::array<Stripe, kStripes> stripes_;
};

}  // namespace Halvex::Application::Detail
