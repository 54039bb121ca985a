#pragma once
// A shared object that one thread publishes and any thread reads without a lock.
//
// Readers take the current entry with an acquire load and copy its shared_ptr. An entry is
// never freed while readers may still hold its address: clearing only unpublishes it, and the
// entry (with the object it keeps alive) is retired until ReleaseRetired, which the owner
// calls only where no reader can be running.

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Halvex::Application::Detail {

template <class T>
class PublishedPointer {
 public:
  PublishedPointer() = default;
  PublishedPointer(const PublishedPointer&) = delete;
  PublishedPointer& operator=(const PublishedPointer&) = delete;

  // The published object, or null.
  std::shared_ptr<T> Get() const {
    const Entry* entry = current_.load(std::memory_order_acquire);
    return entry != nullptr ? entry->value : nullptr;
  }
  bool IsSet() const { return current_.load(std::memory_order_acquire) != nullptr; }

  // Makes a completely built object visible to every reader.
  void Publish(std::shared_ptr<T> value) {
    auto entry = std::make_unique<Entry>(Entry{std::move(value)});
    const Entry* published = entry.get();
    {
      std::lock_guard<std::mutex> guard(mutex_);
      entries_.push_back(std::move(entry));
    }
    current_.store(published, std::memory_order_release);
  }

  // Unpublishes the object; readers that already hold it keep a valid copy.
  void Clear() { current_.store(nullptr, std::memory_order_release); }

  // Frees every entry except the published one. Only safe while no reader can run.
  void ReleaseRetired() {
    std::lock_guard<std::mutex> guard(mutex_);
    const Entry* published = current_.load(std::memory_order_acquire);
    std::erase_if(entries_, [published](const std::unique_ptr<Entry>& entry) { return entry.get() != published; });
  }

  // Clears and frees everything. Only safe while no reader can run.
  void ReleaseAll() {
    Clear();
    ReleaseRetired();
  }

 private:
  struct Entry {
    std::shared_ptr<T> value;
  };

  std::atomic<const Entry*> current_{nullptr};
  std::mutex mutex_;  // guards entries_
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace Halvex::Application::Detail
