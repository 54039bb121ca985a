/*
 * Races threads against the image cache by itself, then against the Images facade over planted
 * icon files. The cache tests use promises to hold a maker open, so that a miss is in progress
 * while other calls arrive. The facade tests keep readers running while the main thread
 * initializes again or changes the device resolution, then raise a stop flag and add up what each
 * reader found wrong. Images are compared as shared pointers, so equality means the same bitmap
 * and not merely equal pixels.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "application/images/IconFolders.h"
#include "application/images/ImageCache.h"
#include "halvex/application/images/Images.h"
#include "halvex/application/platform/DpiHelper.h"

namespace {

using Halvex::Application::Images;
using Halvex::Application::Detail::ImageCache;

constexpr int kThreads = 8;

// All eight callers ask for one key. The first to miss runs the maker, and the rest must wait for
// its result instead of running their own, which would push the count above 1.
TEST(ImageCacheThreads, ConcurrentMissesOfOneKeyMakeTheImageOnce) {
  ImageCache cache;
  std::atomic<int> made{0};
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::vector<std::future<ImageCache::Image>> results;
  for (int i = 0; i < kThreads; ++i) {
    results.push_back(std::async(std::launch::async, [&] {
      return cache.GetOrAdd("16:main.help", [&] {
        ++made;
        released.wait();  // the first caller holds its make open until all have asked
        return std::make_shared<Halvex::Tools::Bitmap>(16, 16);
      });
    }));
  }
  // The pause gives the other threads time to reach GetOrAdd while the maker is blocked. A thread
  // that comes later still passes, since it finds the finished image; a slow machine makes the
  // test weaker but does not make it fail.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  release.set_value();
  std::vector<ImageCache::Image> images;
  for (auto& result : results) images.push_back(result.get());
  EXPECT_EQ(made.load(), 1);
  ASSERT_NE(images.front(), nullptr);
  for (const auto& image : images) EXPECT_EQ(image, images.front());
}

TEST(ImageCacheThreads, AHitDoesNotWaitForAMissBeingMade) {
  ImageCache cache;
  cache.Set("16:ready", std::make_shared<Halvex::Tools::Bitmap>(1, 1));
  std::promise<void> release;
  std::promise<void> making;
  auto slow = std::async(std::launch::async, [&] {
    return cache.GetOrAdd("16:slow", [&] {
      making.set_value();
      release.get_future().wait();
      return ImageCache::Image{};
    });
  });
  // Waiting for the maker to start proves that "16:slow" is in progress before the hits are tried;
  // without it they might all run before the miss began.
  making.get_future().wait();
  // Same shard or not, the hit is answered while the other key is still being made.
  for (int i = 0; i < 100; ++i) {
    ImageCache::Image image;
    ASSERT_TRUE(cache.TryGet("16:ready", image));
    ASSERT_NE(image, nullptr);
  }
  ImageCache::Image pending;
  // A key still being made counts as absent: TryGet returns false at once and does not wait for
  // the maker.
  EXPECT_FALSE(cache.TryGet("16:slow", pending));
  // The release has to come before slow.get(), because the maker waits for it and get() waits for
  // the maker.
  release.set_value();
  EXPECT_EQ(slow.get(), nullptr);
  EXPECT_TRUE(cache.TryGet("16:slow", pending));  // the miss is remembered
}

TEST(ImageCacheThreads, AFailedMakeStoresNothing) {
  ImageCache cache;
  // The maker's exception travels through GetOrAdd to the caller. The key must then be free again,
  // so that the next call runs its own maker and is not handed a remembered null.
  EXPECT_THROW(cache.GetOrAdd("k", []() -> ImageCache::Image { throw std::runtime_error("disk"); }),
               std::runtime_error);
  ImageCache::Image image;
  EXPECT_FALSE(cache.TryGet("k", image));
  EXPECT_NE(cache.GetOrAdd("k", [] { return std::make_shared<Halvex::Tools::Bitmap>(2, 2); }), nullptr);
}

TEST(ImageCacheThreads, ReplacedAndForgottenImagesReachEveryThread) {
  ImageCache cache;
  const auto first = std::make_shared<Halvex::Tools::Bitmap>(1, 1);
  cache.Set("k", first);
  auto readAll = [&] {
    std::vector<std::future<ImageCache::Image>> reads;
    for (int i = 0; i < kThreads * 3; ++i) {  // more threads than the cache has stripes
      reads.push_back(std::async(std::launch::async, [&] {
        // The image starts as null and the result of TryGet is ignored, so after Clear a null here
        // stands for "not found".
        ImageCache::Image image;
        cache.TryGet("k", image);  // twice: the second is answered by the thread's stripe
        cache.TryGet("k", image);
        return image;
      }));
    }
    std::vector<ImageCache::Image> images;
    for (auto& read : reads) images.push_back(read.get());
    return images;
  };
  for (const auto& image : readAll()) EXPECT_EQ(image, first);
  const auto second = std::make_shared<Halvex::Tools::Bitmap>(2, 2);
  cache.Set("k", second);
  const auto afterSet = readAll();
  for (const auto& image : afterSet) EXPECT_EQ(image, second);
  cache.Clear();
  for (const auto& image : readAll()) EXPECT_EQ(image, nullptr);
  // What was handed out stays whole after the cache let go of it.
  EXPECT_EQ(afterSet.front()->Size(), (Halvex::Tools::Size{2, 2}));
}

TEST(IconStoreThreads, EveryThreadGetsTheOneCachedImagePerKeyAndSize) {
  Halvex::Testing::IconFolders folders;
  std::vector<std::string> keys;
  for (int k = 0; k < 12; ++k) {
    keys.push_back("Key" + std::to_string(k));
    // Keys 0, 3, 6 and 9 get no file, so four of the twelve keys race on remembered misses and
    // eight on real images.
    if (k % 3 != 0) folders.Icon(16, keys.back(), 0xFF000000u + static_cast<uint32_t>(k));
  }
  folders.Sizes({32});
  Images::Initialize();
  std::vector<std::future<std::vector<Images::Image>>> results;
  for (int t = 0; t < kThreads; ++t) {
    results.push_back(std::async(std::launch::async, [&, t] {
      std::vector<Images::Image> seen;
      for (int round = 0; round < 20; ++round) {
        for (size_t k = 0; k < keys.size(); ++k) {
          // Neighbouring threads take opposite resolutions: thread 0 asks for key 0 at 96 dpi and
          // thread 1 at 144. Each key and resolution is therefore raced for by four of the eight
          // threads.
          const uint32_t dpi = (k + static_cast<size_t>(t)) % 2 == 0 ? 96 : 144;
          auto image = Images::GetIcon(dpi, 16, keys[k]);
          // Only the last round is kept, one entry per key in key order, so all[t][k] below is
          // what thread t got for key k.
          if (round == 19) seen.push_back(image);
          Images::GetOther(dpi, keys[k]);
        }
      }
      return seen;
    }));
  }
  std::vector<std::vector<Images::Image>> all;
  for (auto& result : results) all.push_back(result.get());
  for (size_t k = 0; k < keys.size(); ++k) {
    for (uint32_t dpi : {96u, 144u}) {
      const auto expected = Images::GetIcon(dpi, 16, keys[k]);
      EXPECT_EQ(expected == nullptr, k % 3 == 0) << keys[k];
      for (int t = 0; t < kThreads; ++t) {
        // This repeats the choice made in the reader threads, so that a thread is compared only at
        // the resolution it used for that key.
        if (((k + static_cast<size_t>(t)) % 2 == 0 ? 96u : 144u) == dpi) {
          EXPECT_EQ(all[t][k], expected);
        }
      }
    }
  }
}

TEST(IconStoreThreads, InitializeWhileOthersReadIsSafe) {
  Halvex::Testing::IconFolders folders;
  folders.Icon(16, "Main.Help", 0xFF123456u);
  Images::Initialize();
  std::atomic<bool> stop{false};
  std::vector<std::future<int>> readers;
  for (int t = 0; t < 4; ++t) {
    readers.push_back(std::async(std::launch::async, [&] {
      int wrong = 0;  // images of another size than asked for
      while (!stop.load()) {
        const auto icon = Images::GetIcon(120, 16, "Main.Help");
        // A null is let pass here, as a reader may ask while Initialize is replacing the state. An
        // image that does come must be 16 * 120 / 96 = 20 pixels wide and high.
        if (icon && icon->Size() != Halvex::Tools::Size{20, 20}) ++wrong;
      }
      return wrong;
    }));
  }
  for (int i = 0; i < 50; ++i) Images::Initialize();
  stop = true;
  for (auto& reader : readers) EXPECT_EQ(reader.get(), 0);
  EXPECT_EQ(Images::GetIcon(120, 16, "Main.Help")->Width(), 20);
}

TEST(IconStoreThreads, AResolutionChangeWhileOthersReadIsSafe) {
  Halvex::Testing::IconFolders folders;
  for (int32_t size : {16, 24}) folders.Icon(size, "Main.Help", 0xFF123456u);
  Images::Initialize();
  std::atomic<bool> stop{false};
  std::vector<std::future<int>> readers;
  for (int t = 0; t < 4; ++t) {
    readers.push_back(std::async(std::launch::async, [&] {
      int wrong = 0;  // a small icon of neither resolution's size
      while (!stop.load()) {
        const auto icon = Images::GetSmallIcon("Main.Help");
        // Unlike the test above, null counts as wrong: the sizes are not read again during the
        // race, and both resolutions have a file of exactly their size.
        if (!icon || (icon->Width() != 16 && icon->Width() != 24)) ++wrong;
      }
      return wrong;
    }));
  }
  for (int i = 0; i < 200; ++i) Halvex::Application::DpiHelper::SetDeviceDpi(i % 2 == 0 ? 96 : 144);
  stop = true;
  for (auto& reader : readers) EXPECT_EQ(reader.get(), 0);
  // The last turn of the loop is i = 199, which is odd and leaves 144 dpi, so the small icon ends
  // at 24 pixels.
  EXPECT_EQ(Images::GetSmallIcon("Main.Help")->Width(), 24);
}

}  // namespace
