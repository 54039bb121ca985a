#pragma once
// A cache of images by text key that several threads may read and fill at once. A key may
// also map to nothing (an image that failed to load), so that a miss is looked for once.
//
// A hit takes only the shared lock of one of many shards, for as long as it takes to copy
// the pointer out; the image that a miss makes is made outside every lock, and other
// threads that miss the same key meanwhile wait for that one result instead of making it
// again. Hits on other keys do not wait for it.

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
    bool ready = false;  // under mutex, and for readers of the map under the shard lock
    Image image;
  };
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  struct alignas(64) Shard {
    mutable std::shared_mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<Slot>, Hash, std::equal_to<>> slots;
  };
  static constexpr size_t kShards = 64;

  Shard& ShardOf(std::string_view key) { return shards_[Hash{}(key) % kShards]; }
  const Shard& ShardOf(std::string_view key) const { return shards_[Hash{}(key) % kShards]; }
  Image Fill(std::string_view key, const std::function<Image()>& make);

  std::array<Shard, kShards> shards_;
};

}  // namespace Halvex::Application::Detail
