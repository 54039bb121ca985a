/*
 * Builds nine spot-parts trees and one index over each on first use, and caches them for readers
 * on any thread. An accessor goes through TreeOf or ItemsOf: it reads the published pointer
 * without a lock, and only if that is empty takes the slot's lock, looks again and builds.
 * BuildTree picks the files for a slot from the program, local or shared folders. The cached
 * objects and their locks live in one SpotPartsData, and the locks may be replaced only while no
 * accessor runs.
 */
#include "halvex/application/application/SpotPartsTrees.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "application/application/PublishedPointer.h"
#include "application/application/SpotPartsLoadObserver.h"
#include "application/application/SpotPartsLocks.h"
#include "halvex/application/application/Application.h"
#include "halvex/application/core/ReferenceData.h"
#include "halvex/application/files/Directories.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/common/SyncLocker.h"
#include "halvex/tools/reference/SharingSettings.h"
#include "halvex/tools/reference/SpotPartsTreeLanguagePack.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application {
namespace {

using Tools::SpotPartsTree;
using Tools::SpotPartsTreeItems;
using Tools::SyncLocker;

using TreePtr = std::shared_ptr<SpotPartsTree>;
using ItemsPtr = std::shared_ptr<SpotPartsTreeItems>;

constexpr const char* DesignSymbolFallbackName = "単線記号[部材]";

// The nine trees, in the order of their fields and locks.
enum Slot : size_t {
  System_JP,
  System_CN,
  System_EN,
  UserLocal,
  MakerLocal,
  UserSharing,
  MakerSharing,
  UserDesignSymbolLocal,
  UserDesignSymbolSharing,
  // Sizes the arrays below, so it must stay last. A new tree needs a slot before it and a case in
  // BuildTree.
  SlotCount,
};

// Trees and indexes are cached apart from each other: dropping a tree does not drop the index made
// from it, which is why Clear empties both.
struct SpotPartsData {
  std::array<Detail::PublishedPointer<SpotPartsTree>, SlotCount> trees;
  std::array<Detail::PublishedPointer<SpotPartsTreeItems>, SlotCount> items;
  // spotPartsTree..._SyncLocker and spotPartsTreeItems..._SyncLocker. They exist from the
  // start so that an early call waits on a lock instead of crashing; Load replaces them.
  std::array<std::unique_ptr<SyncLocker>, SlotCount> treeLocks;
  std::array<std::unique_ptr<SyncLocker>, SlotCount> itemsLocks;

  SpotPartsData() { CreateLocks(); }

  // Destroys the previous locks, so no thread may hold one or wait for one at that moment.
  void CreateLocks() {
    for (auto& lock : treeLocks) lock = std::make_unique<SyncLocker>();
    for (auto& lock : itemsLocks) lock = std::make_unique<SyncLocker>();
  }
};

SpotPartsData& Data() {
  // Made on the first call, so it is ready even for code that runs during static initialisation;
  // the language lets only one thread construct it.
  static SpotPartsData data;
  return data;
}

std::function<void(const std::string&)>& LoadObserver() {
  static std::function<void(const std::string&)> observer;
  return observer;
}

// SharingSettings counts its open reads in a plain field; the shared trees are built on
// several threads at once, so every call on that object from here goes through this mutex.
// It is the innermost lock: nothing else is taken while it is held.
std::mutex& SharingCallMutex() {
  static std::mutex mutex;
  return mutex;
}

// Holds a SyncLocker for one scope, so it is released on every way out, errors included.
class LockHold {
 public:
  // If Lock throws, the object was never constructed and the destructor does not run, so Unlock is
  // called only after a successful Lock.
  explicit LockHold(SyncLocker& lock) : lock_(lock) { lock_.Lock(); }
  ~LockHold() { lock_.Unlock(); }
  LockHold(const LockHold&) = delete;
  LockHold& operator=(const LockHold&) = delete;

 private:
  SyncLocker& lock_;
};

bool LoadFile(SpotPartsTree& tree, const std::string& path) {
  // This is a reference to the shared function, not a copy; replacing the observer during a load
  // would change it under the running call.
  if (const auto& observer = LoadObserver()) observer(path);
  return tree.Load(path);
}

bool IsExistingFile(const std::string& path) {
  std::error_code error;
  // With the error code overload, a path that cannot be examined counts as not existing instead of
  // throwing.
  return std::filesystem::is_regular_file(OS::PathFromUtf8(path), error);
}

std::vector<std::string> PackPaths(Tools::SpotPartsTreeLanguage language) {
  const auto pack = Application::SpotPartsTreeLanguagePack();
  if (!pack) return {};
  return pack->GetSpotPartsTreeFilePathList(language);
}

// Only English has a file of its own in the program folder, loaded before those of the language
// pack. Load results are not looked at, so the tree is not null even when there is no pack or no
// file loads, and TreeOf caches it.
TreePtr BuildSystemTree(Tools::SpotPartsTreeLanguage language) {
  std::vector<std::string> paths;
  if (language == Tools::SpotPartsTreeLanguage::English) paths.push_back(Directories::Parts::ProgramFiles() + "SpotPartsTree.xml");
  for (auto& path : PackPaths(language)) paths.push_back(std::move(path));
  auto tree = std::make_shared<SpotPartsTree>();
  for (const auto& path : paths) LoadFile(*tree, path);
  return tree;
}

// Gives a design symbol tree whose file did not load one named child.
void AddDesignSymbolFallback(SpotPartsTree& tree) {
  auto child = std::make_shared<SpotPartsTree>();
  child->Name = DesignSymbolFallbackName;
  tree.Add(std::move(child));
}

// Not null even when the file does not load, so TreeOf caches the result and the file is not tried
// again until the slot is cleared.
TreePtr BuildLocalTree(const char* fileName, bool isDesignSymbol) {
  auto tree = std::make_shared<SpotPartsTree>();
  const bool loaded = LoadFile(*tree, Directories::Parts::Common() + fileName);
  if (isDesignSymbol && !loaded) AddDesignSymbolFallback(*tree);
  return tree;
}

// Ends the read window of the shared parts folder on every way out.
class SharedPartsRead {
 public:
  // Does not begin the read itself: create it only after ReadStartParts has returned true, because
  // the destructor ends the read in any case.
  explicit SharedPartsRead(Tools::SharingSettings& sharing) : sharing_(sharing) {}
  ~SharedPartsRead() {
    // The mutex is not recursive, so a thread must not hold it when this object goes out of scope.
    // BuildSharedTree therefore takes it in small blocks of their own.
    std::lock_guard<std::mutex> guard(SharingCallMutex());
    sharing_.ReadEndParts();
  }
  SharedPartsRead(const SharedPartsRead&) = delete;
  SharedPartsRead& operator=(const SharedPartsRead&) = delete;

 private:
  Tools::SharingSettings& sharing_;
};

enum class SharedKind { User, Maker, DesignSymbol };

// Null means there are no sharing settings or the read could not begin; TreeOf does not cache
// that.
TreePtr BuildSharedTree(const char* fileName, SharedKind kind) {
  const auto sharing = Application::SharingSettings();
  if (!sharing) return nullptr;
  {
    // Held for this one call and not for the whole load, so the shared trees can still load their
    // files side by side.
    std::lock_guard<std::mutex> guard(SharingCallMutex());
    if (!sharing->ReadStartParts()) return nullptr;
  }
  // Taken as soon as the read has begun, so that nothing after it (the folder's text
  // included) can leave the read open.
  SharedPartsRead read(*sharing);
  std::string folder;
  {
    std::lock_guard<std::mutex> guard(SharingCallMutex());
    folder = sharing->FullPathParts();
  }
  auto tree = std::make_shared<SpotPartsTree>();
  // The two texts are joined as they are, so the folder has to end with a separator.
  std::string path = folder + fileName;
  // Only the maker tree has a substitute file, and only a missing shared file leads to it; one
  // that exists but fails to load is not replaced.
  if (kind == SharedKind::Maker && !IsExistingFile(path)) path = Directories::Parts::ProgramDefault() + fileName;
  const bool loaded = LoadFile(*tree, path);
  if (kind == SharedKind::DesignSymbol && !loaded) AddDesignSymbolFallback(*tree);
  return tree;
}

TreePtr BuildTree(Slot slot) {
  switch (slot) {
    case System_JP: return BuildSystemTree(Tools::SpotPartsTreeLanguage::Japanese);
    case System_CN: return BuildSystemTree(Tools::SpotPartsTreeLanguage::Chinese);
    case System_EN: return BuildSystemTree(Tools::SpotPartsTreeLanguage::English);
    case UserLocal: return BuildLocalTree("SpotPartsTreeUser.xml", false);
    case MakerLocal: return BuildLocalTree("SpotPartsTreeMaker.xml", false);
    case UserSharing: return BuildSharedTree("SpotPartsTreeUser.xml", SharedKind::User);
    case MakerSharing: return BuildSharedTree("SpotPartsTreeMaker.xml", SharedKind::Maker);
    case UserDesignSymbolLocal: return BuildLocalTree("SpotPartsTreeUserDesignSymbol.xml", true);
    case UserDesignSymbolSharing: return BuildSharedTree("SpotPartsTreeUserDesignSymbol.xml", SharedKind::DesignSymbol);
    // Not a tree. Naming it instead of writing a default lets a compiler that checks enum switches
    // report a slot without a case.
    case SlotCount: break;
  }
  return nullptr;
}

TreePtr TreeOf(Slot slot) {
  auto& data = Data();
  if (auto tree = data.trees[slot].Get()) return tree;
  LockHold hold(*data.treeLocks[slot]);
  // Another thread may have built the tree while this one waited for the lock; without this second
  // look the files would be loaded twice. If BuildTree throws, the lock is released and nothing is
  // published, so a later call starts over.
  if (auto tree = data.trees[slot].Get()) return tree;
  auto tree = BuildTree(slot);
  // A shared tree that could not be read stays unset, so the next call tries again.
  if (tree) data.trees[slot].Publish(tree);
  return tree;
}

ItemsPtr ItemsOf(Slot slot) {
  auto& data = Data();
  if (auto items = data.items[slot].Get()) return items;
  LockHold hold(*data.itemsLocks[slot]);
  if (auto items = data.items[slot].Get()) return items;
  auto items = std::make_shared<SpotPartsTreeItems>();
  items->SetItems(TreeOf(slot));  // index lock held, tree lock taken inside: always this order
  // Unlike TreeOf, this publishes in every case: an index made while the tree was null stays
  // cached until its slot is cleared.
  data.items[slot].Publish(items);
  return items;
}

void Clear(Slot slot) {
  // The tree goes first. If the index went first, a call in between could rebuild it from the old
  // tree.
  Data().trees[slot].Clear();
  Data().items[slot].Clear();
}

// Puts the caches, locks and observer back to their state at program start. It replaces the locks,
// so no accessor may run meanwhile.
void ReleaseEverything() {
  auto& data = Data();
  for (auto& tree : data.trees) tree.Clear();
  for (auto& items : data.items) items.Clear();
  data.CreateLocks();
  LoadObserver() = nullptr;
}

// The variable exists only so that its initialiser registers the reset at program start.
const bool registered = Halvex::Testing::RegisterReset([] { ReleaseEverything(); });

}  // namespace

namespace Detail {

void CreateSpotPartsLocks() {
  auto& data = Data();
  data.CreateLocks();
  // Resets free what they drop at once unless a reader was copying it at that moment; Load
  // runs while no accessor does, so whatever such a reader kept back can go now.
  RetiredEntries::Instance().FreeUnguarded();
}

void SetSpotPartsLoadObserver(std::function<void(const std::string& path)> observer) {
  LoadObserver() = std::move(observer);
}

}  // namespace Detail

// System and local trees are never null. The three sharing accessors return null while the shared
// parts folder cannot be read.
TreePtr SpotPartsTreeSystem_JP() { return TreeOf(System_JP); }
TreePtr SpotPartsTreeSystem_CN() { return TreeOf(System_CN); }
TreePtr SpotPartsTreeSystem_EN() { return TreeOf(System_EN); }
TreePtr SpotPartsTreeUserLocal() { return TreeOf(UserLocal); }
TreePtr SpotPartsTreeMakerLocal() { return TreeOf(MakerLocal); }
TreePtr SpotPartsTreeUserSharing() { return TreeOf(UserSharing); }
TreePtr SpotPartsTreeMakerSharing() { return TreeOf(MakerSharing); }
TreePtr SpotPartsTreeUserDesignSymbolLocal() { return TreeOf(UserDesignSymbolLocal); }
TreePtr SpotPartsTreeUserDesignSymbolSharing() { return TreeOf(UserDesignSymbolSharing); }

// An index is never null, even where the tree behind it is.
ItemsPtr SpotPartsTreeItemsSystem_JP() { return ItemsOf(System_JP); }
ItemsPtr SpotPartsTreeItemsSystem_CN() { return ItemsOf(System_CN); }
ItemsPtr SpotPartsTreeItemsSystem_EN() { return ItemsOf(System_EN); }
ItemsPtr SpotPartsTreeItemsUserLocal() { return ItemsOf(UserLocal); }
ItemsPtr SpotPartsTreeItemsMakerLocal() { return ItemsOf(MakerLocal); }
ItemsPtr SpotPartsTreeItemsUserSharing() { return ItemsOf(UserSharing); }
ItemsPtr SpotPartsTreeItemsMakerSharing() { return ItemsOf(MakerSharing); }
ItemsPtr SpotPartsTreeItemsUserDesignSymbolLocal() { return ItemsOf(UserDesignSymbolLocal); }
ItemsPtr SpotPartsTreeItemsUserDesignSymbolSharing() { return ItemsOf(UserDesignSymbolSharing); }

TreePtr SpotPartsTreeSystem(Tools::SpotPartsTreeLanguage language) {
  switch (language) {
    case Tools::SpotPartsTreeLanguage::Japanese: return SpotPartsTreeSystem_JP();
    case Tools::SpotPartsTreeLanguage::Chinese: return SpotPartsTreeSystem_CN();
    // Any value other than Japanese and Chinese ends up with the English tree.
    default: return SpotPartsTreeSystem_EN();
  }
}
TreePtr SpotPartsTreeSystem() { return SpotPartsTreeSystem_EN(); }

ItemsPtr SpotPartsTreeItemsSystem(Tools::SpotPartsTreeLanguage language) {
  switch (language) {
    case Tools::SpotPartsTreeLanguage::Japanese: return SpotPartsTreeItemsSystem_JP();
    case Tools::SpotPartsTreeLanguage::Chinese: return SpotPartsTreeItemsSystem_CN();
    default: return SpotPartsTreeItemsSystem_EN();
  }
}
ItemsPtr SpotPartsTreeItemsSystem() { return SpotPartsTreeItemsSystem_EN(); }

void ResetSpotPartsSystem() {
  Clear(System_JP);
  Clear(System_CN);
  Clear(System_EN);
  // Only the English index is rebuilt at once, which loads its tree as well through ItemsOf and
  // TreeOf. Japanese and Chinese wait for their next use.
  SpotPartsTreeItemsSystem_EN();
}

void ResetSpotPartsUserLocal() {
  Clear(UserLocal);
  // The result is dropped on purpose: asking for the index fills both caches of the slot again.
  SpotPartsTreeItemsUserLocal();
}

void ResetSpotPartsMakerLocal() {
  Clear(MakerLocal);
  SpotPartsTreeItemsMakerLocal();
}

void ResetSpotPartsUserSharing() {
  Clear(UserSharing);
  SpotPartsTreeItemsUserSharing();
}

void ResetSpotPartsMakerSharing() {
  Clear(MakerSharing);
  SpotPartsTreeItemsMakerSharing();
}

void ResetSpotPartsUserDesignSymbolLocal() {
  Clear(UserDesignSymbolLocal);
  SpotPartsTreeItemsUserDesignSymbolLocal();
}

void ResetSpotPartsUserDesignSymbolSharing() {
  Clear(UserDesignSymbolSharing);
  SpotPartsTreeItemsUserDesignSymbolSharing();
}

// Each of the three reloads opens and ends its own read of the shared folder, so one may fail
// while the others succeed.
void ResetSpotPartsSharing() {
  ResetSpotPartsUserSharing();
  ResetSpotPartsMakerSharing();
  ResetSpotPartsUserDesignSymbolSharing();
}

// Drops only the two user indexes and rebuilds nothing. A tree that is still cached serves the
// next index without its file being read again.
void ResetSpotPartsTreeItems() {
  Data().items[UserLocal].Clear();
  Data().items[UserSharing].Clear();
}

}  // namespace Halvex::Application
