#pragma once
// A shared object that one thread publishes and any thread reads without a lock.
//
// Readers copy the published shared_ptr out of a small heap entry. While a reader copies, it
// names the entry in its thread's hazard slot; whoever unpublishes an entry frees it (and so
// drops the object, unless a caller still holds a copy) as soon as no slot names it. An entry
// named at that moment is kept and freed by a later Publish or Clear of the same pointer.
//
// std::atomic<std::shared_ptr> would do the same, but libstdc++ guards it with a spin lock
// in the pointer word, which makes concurrent readers many times slower.

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Halvex::Application::Detail {

// One slot per thread that reads, on a cache line of its own so readers do not slow each
// other. Slots are reused after their thread ends and never freed: there are as many as
// threads have read at one time.
struct alignas(64) HazardSlot {
  std::atomic<const void*> guarded{nullptr};
  std::atomic<bool> taken{false};
  HazardSlot* next = nullptr;  // fixed before the slot is linked in
};

inline std::atomic<HazardSlot*> hazardSlots{nullptr};
inline thread_local HazardSlot* threadHazardSlot = nullptr;

// Gives the calling thread's slot back when the thread ends.
class HazardSlotLease {
 public:
  explicit HazardSlotLease(HazardSlot* slot) : slot_(slot) {}
  ~HazardSlotLease() {
    threadHazardSlot = nullptr;
    slot_->guarded.store(nullptr, std::memory_order_release);
    slot_->taken.store(false, std::memory_order_release);
  }
  HazardSlotLease(const HazardSlotLease&) = delete;
  HazardSlotLease& operator=(const HazardSlotLease&) = delete;

 private:
  HazardSlot* slot_;
};

inline HazardSlot* TakeHazardSlot() {
  HazardSlot* slot = nullptr;
  for (HazardSlot* free = hazardSlots.load(std::memory_order_acquire); free != nullptr; free = free->next) {
    bool expected = false;
    if (!free->taken.load(std::memory_order_relaxed) &&
        free->taken.compare_exchange_strong(expected, true, std::memory_order_acquire)) {
      slot = free;
      break;
    }
  }
  if (slot == nullptr) {
    slot = new HazardSlot;
    slot->taken.store(true, std::memory_order_relaxed);
    HazardSlot* head = hazardSlots.load(std::memory_order_relaxed);
    do {
      slot->next = head;
    } while (!hazardSlots.compare_exchange_weak(head, slot, std::memory_order_release, std::memory_order_relaxed));
  }
  threadHazardSlot = slot;
  thread_local HazardSlotLease lease(slot);
  return slot;
}

inline HazardSlot& ThisThreadHazardSlot() {
  HazardSlot* slot = threadHazardSlot;
  return slot != nullptr ? *slot : *TakeHazardSlot();
}

// Every address some reader names right now.
inline std::vector<const void*> GuardedAddresses() {
  std::vector<const void*> addresses;
  for (HazardSlot* slot = hazardSlots.load(std::memory_order_acquire); slot != nullptr; slot = slot->next) {
    // seq_cst pairs with the reader's store and second look at the published entry: a reader
    // that is not seen here cannot have found the entry just unpublished.
    if (const void* guarded = slot->guarded.load(std::memory_order_seq_cst)) addresses.push_back(guarded);
  }
  return addresses;
}

template <class T>
class PublishedPointer {
 public:
  PublishedPointer() = default;
  PublishedPointer(const PublishedPointer&) = delete;
  PublishedPointer& operator=(const PublishedPointer&) = delete;
  ~PublishedPointer() {
    delete current_.load(std::memory_order_acquire);
    for (Entry* entry : retired_) delete entry;
  }

  // The published object, or null.
  std::shared_ptr<T> Get() const {
    Entry* entry = current_.load(std::memory_order_acquire);
    if (entry == nullptr) return nullptr;
    HazardSlot& slot = ThisThreadHazardSlot();
    for (;;) {
      slot.guarded.store(entry, std::memory_order_seq_cst);
      Entry* again = current_.load(std::memory_order_seq_cst);
      if (again == entry) break;
      if (again == nullptr) {
        slot.guarded.store(nullptr, std::memory_order_release);
        return nullptr;
      }
      entry = again;
    }
    std::shared_ptr<T> value = entry->value;
    slot.guarded.store(nullptr, std::memory_order_release);  // the copy is made before the entry may go
    return value;
  }
  bool IsSet() const { return current_.load(std::memory_order_acquire) != nullptr; }

  // Makes a completely built object visible to every reader.
  void Publish(std::shared_ptr<T> value) { Replace(std::make_unique<Entry>(Entry{std::move(value)})); }

  // Unpublishes the object; readers that already hold it keep a valid copy.
  void Clear() { Replace(nullptr); }

  // Frees every unpublished entry that no reader names any more.
  void ReleaseRetired() {
    std::vector<Entry*> freeable;
    {
      std::lock_guard<std::mutex> guard(mutex_);
      if (retired_.empty()) return;
      const std::vector<const void*> guarded = GuardedAddresses();
      std::erase_if(retired_, [&](Entry* entry) {
        if (std::find(guarded.begin(), guarded.end(), entry) != guarded.end()) return false;
        freeable.push_back(entry);
        return true;
      });
    }
    // Outside the mutex: dropping the last reference may take a whole tree down.
    for (Entry* entry : freeable) delete entry;
  }

  // Clears and frees everything. Only complete while no reader runs.
  void ReleaseAll() { Clear(); }

 private:
  struct Entry {
    std::shared_ptr<T> value;
  };

  void Replace(std::unique_ptr<Entry> entry) {
    {
      std::lock_guard<std::mutex> guard(mutex_);
      retired_.reserve(retired_.size() + 1);  // so that keeping the previous entry cannot fail
      Entry* previous = current_.exchange(entry.release(), std::memory_order_seq_cst);
      if (previous != nullptr) retired_.push_back(previous);
    }
    ReleaseRetired();
  }

  std::atomic<Entry*> current_{nullptr};
  std::mutex mutex_;  // guards retired_
  std::vector<Entry*> retired_;
};

}  // namespace Halvex::Application::Detail
