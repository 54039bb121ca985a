#pragma once
// A shared object that one thread publishes and any thread reads without a lock.
//
// Readers copy the published shared_ptr out of a small heap entry. While a reader copies, it
// names the entry in its thread's hazard slot; whoever unpublishes an entry frees it (and so
// drops the object, unless a caller still holds a copy) as soon as no slot names it. An entry
// named at that moment waits in one process-wide list, freed by the next Publish or Clear of
// any published pointer.
//
// std::atomic<std::shared_ptr> would do the same, but libstdc++ guards it with a spin lock
// in the pointer word, which makes concurrent readers many times slower.
//
// Copying the published shared_ptr itself would still make every reader bump the one
// reference count of the object, a cache line all threads write. So each thread keeps its
// own holder of the object (one shared_ptr copy, made on its first read after a publish) and
// hands out shared_ptrs that share the holder's count: a repeated read touches memory of its
// own thread alone. What callers get is unchanged (a shared_ptr that keeps the object alive);
// a thread's holder lets go of an unpublished object on that thread's next read of the
// pointer, at once on the thread that unpublishes it, and at the thread's end.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "halvex/os/ThreadExit.h"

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

// Gives a thread's slot back when the thread ends.
inline void ReleaseHazardSlot(void* released) {
  auto* slot = static_cast<HazardSlot*>(released);
  threadHazardSlot = nullptr;
  slot->guarded.store(nullptr, std::memory_order_release);
  slot->taken.store(false, std::memory_order_release);
}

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
  OS::AtThreadExit(ReleaseHazardSlot, slot);
  return slot;
}

inline HazardSlot& ThisThreadHazardSlot() {
  HazardSlot* slot = threadHazardSlot;
  return slot != nullptr ? *slot : *TakeHazardSlot();
}

// Unpublished entries of every published pointer, each with the function that frees it.
class RetiredEntries {
 public:
  using FreeFunction = void (*)(const void* entry);

  static RetiredEntries& Instance() {
    static RetiredEntries retired;
    return retired;
  }
  RetiredEntries(const RetiredEntries&) = delete;
  RetiredEntries& operator=(const RetiredEntries&) = delete;
  // At exit no reader runs any more.
  ~RetiredEntries() {
    for (const Retired& retired : entries_) retired.free(retired.entry);
  }

  // Runs unpublish, which returns the entry it took out of view or null, and keeps that entry.
  // The room for it is made first, so that an unpublished entry is never lost.
  template <class Unpublish>
  void Retire(Unpublish unpublish, FreeFunction free) {
    std::lock_guard<std::mutex> guard(mutex_);
    entries_.reserve(entries_.size() + 1);
    if (const void* entry = unpublish()) entries_.push_back({entry, free});
  }

  // Frees every entry that no reader names right now.
  void FreeUnguarded() {
    std::vector<Retired> freeable;
    {
      std::lock_guard<std::mutex> guard(mutex_);
      if (entries_.empty()) return;
      const std::vector<const void*> guarded = GuardedAddresses();
      std::erase_if(entries_, [&](const Retired& retired) {
        if (std::find(guarded.begin(), guarded.end(), retired.entry) != guarded.end()) return false;
        freeable.push_back(retired);
        return true;
      });
    }
    // Outside the mutex: dropping the last reference may take a whole tree down.
    for (const Retired& retired : freeable) retired.free(retired.entry);
  }

 private:
  struct Retired {
    const void* entry;
    FreeFunction free;
  };

  RetiredEntries() = default;

  static std::vector<const void*> GuardedAddresses() {
    std::vector<const void*> addresses;
    for (HazardSlot* slot = hazardSlots.load(std::memory_order_acquire); slot != nullptr; slot = slot->next) {
      // seq_cst pairs with the reader's store and second look at the published entry: a
      // reader that is not seen here cannot have found an entry unpublished before this scan.
      if (const void* guarded = slot->guarded.load(std::memory_order_seq_cst)) addresses.push_back(guarded);
    }
    return addresses;
  }

  std::mutex mutex_;  // guards entries_
  std::vector<Retired> entries_;
};

// A thread's holder of what one published pointer showed at one generation.
struct ThreadHolder {
  uint64_t generation = 0;  // 0: none
  std::shared_ptr<void> holder;
  void* object = nullptr;
};

inline std::atomic<size_t> publishedPointerCount{0};
// Indexed by the published pointer's number; made on the thread's first read and freed as the
// thread ends through OS::AtThreadExit (a thread_local with a destructor of its own would run
// on freed storage under MinGW, and its initialisation cannot be shared between files there).
inline thread_local std::vector<ThreadHolder>* threadHolders = nullptr;

inline void ReleaseThreadHolders(void* holders) {
  threadHolders = nullptr;
  delete static_cast<std::vector<ThreadHolder>*>(holders);
}

inline std::vector<ThreadHolder>& ThisThreadHolders() {
  if (threadHolders == nullptr) {
    threadHolders = new std::vector<ThreadHolder>;
    OS::AtThreadExit(ReleaseThreadHolders, threadHolders);
  }
  return *threadHolders;
}

template <class T>
class PublishedPointer {
 public:
  PublishedPointer() { RetiredEntries::Instance(); }  // made first, so destroyed after this
  PublishedPointer(const PublishedPointer&) = delete;
  PublishedPointer& operator=(const PublishedPointer&) = delete;
  ~PublishedPointer() { delete current_.load(std::memory_order_acquire); }

  // The published object, or null.
  std::shared_ptr<T> Get() const {
    // A holder made at the present generation holds the present object or a newer one:
    // Replace counts the generation up only after the new entry is in place.
    const uint64_t generation = generation_.load(std::memory_order_acquire);
    if (const std::vector<ThreadHolder>* holders = threadHolders; holders != nullptr && number_ < holders->size()) {
      const ThreadHolder& held = (*holders)[number_];
      if (held.generation == generation) return std::shared_ptr<T>(held.holder, static_cast<T*>(held.object));
    }
    std::shared_ptr<T> value = Copy();
    if (!value) return value;
    std::vector<ThreadHolder>& holders = ThisThreadHolders();
    if (number_ >= holders.size()) holders.resize(number_ + 1);
    ThreadHolder& held = holders[number_];
    held.holder = std::make_shared<std::shared_ptr<T>>(value);
    held.object = value.get();
    held.generation = generation;
    return std::shared_ptr<T>(held.holder, value.get());
  }
  bool IsSet() const { return current_.load(std::memory_order_acquire) != nullptr; }

  // Makes a completely built object visible to every reader.
  void Publish(std::shared_ptr<T> value) { Replace(std::make_unique<Entry>(Entry{std::move(value)})); }

  // Unpublishes the object; readers that already hold it keep a valid copy.
  void Clear() { Replace(nullptr); }

 private:
  struct Entry {
    std::shared_ptr<T> value;
  };

  // A copy of the published shared_ptr, or null.
  std::shared_ptr<T> Copy() const {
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

  static void Free(const void* entry) { delete static_cast<const Entry*>(entry); }

  void Replace(std::unique_ptr<Entry> entry) {
    RetiredEntries& retired = RetiredEntries::Instance();
    retired.Retire([&] { return current_.exchange(entry.release(), std::memory_order_seq_cst); }, Free);
    generation_.fetch_add(1, std::memory_order_release);
    // This thread's holder goes at once; the entry's copy may be the last but one.
    if (threadHolders != nullptr && number_ < threadHolders->size()) (*threadHolders)[number_] = ThreadHolder{};
    retired.FreeUnguarded();
  }

  const size_t number_ = publishedPointerCount.fetch_add(1, std::memory_order_relaxed);
  std::atomic<uint64_t> generation_{1};
  std::atomic<Entry*> current_{nullptr};
};

}  // namespace Halvex::Application::Detail
