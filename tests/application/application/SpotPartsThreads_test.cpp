// Many threads asking for the spot-parts trees at once. Run under ThreadSanitizer in CI.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "SpotPartsFixture.h"
#include "halvex/application/application/SpotPartsTrees.h"

namespace {

namespace App = Halvex::Application;
using Halvex::Tools::SpotPartsTree;
using Halvex::Tools::SpotPartsTreeItems;
using Halvex::Tools::SpotPartsTreeLanguage;

constexpr size_t ThreadCount = 16;
constexpr int Rounds = 50;

// Both functions must belong to the same tree, because the build-once test compares
// items()->Tree() with the result of tree(). A mismatched row would fail there in every round.
struct Pair {
  std::shared_ptr<SpotPartsTree> (*tree)();
  std::shared_ptr<SpotPartsTreeItems> (*items)();
  size_t expectedChildren;
};

// Children after WriteAllFiles: one node per file read.
const std::vector<Pair>& AllPairs() {
  // Readers may make the first call to this function at the same moment. That is sound because the
  // language runs the initialiser of a local static once while the other callers wait.
  static const std::vector<Pair> pairs{
      {App::SpotPartsTreeSystem_JP, App::SpotPartsTreeItemsSystem_JP, 2},
      {App::SpotPartsTreeSystem_CN, App::SpotPartsTreeItemsSystem_CN, 1},
      {App::SpotPartsTreeSystem_EN, App::SpotPartsTreeItemsSystem_EN, 3},
      {App::SpotPartsTreeUserLocal, App::SpotPartsTreeItemsUserLocal, 1},
      {App::SpotPartsTreeMakerLocal, App::SpotPartsTreeItemsMakerLocal, 1},
      {App::SpotPartsTreeUserSharing, App::SpotPartsTreeItemsUserSharing, 1},
      {App::SpotPartsTreeMakerSharing, App::SpotPartsTreeItemsMakerSharing, 1},
      {App::SpotPartsTreeUserDesignSymbolLocal, App::SpotPartsTreeItemsUserDesignSymbolLocal, 1},
      {App::SpotPartsTreeUserDesignSymbolSharing, App::SpotPartsTreeItemsUserDesignSymbolSharing, 1},
  };
  return pairs;
}

class SpotPartsThreadsTest : public SpotPartsTesting::SpotPartsFixture {};

TEST_F(SpotPartsThreadsTest, EachTreeAndIndexIsBuiltOnceWhateverTheOrderOfCalls) {
  WriteAllFiles();
  const size_t pairCount = AllPairs().size();
  // What every thread saw, per pair: [thread][pair].
  std::vector<std::vector<const SpotPartsTree*>> treesSeen(ThreadCount, std::vector<const SpotPartsTree*>(pairCount));
  std::vector<std::vector<const SpotPartsTreeItems*>> itemsSeen(ThreadCount,
                                                                std::vector<const SpotPartsTreeItems*>(pairCount));
  std::atomic<int> wrongContent{0};
  // Holds every thread until all sixteen have arrived, so the first calls fall on trees that are
  // still unbuilt. Without it the first thread could finish the builds before the last one starts.
  std::barrier start(static_cast<std::ptrdiff_t>(ThreadCount));

  std::vector<std::thread> threads;
  for (size_t t = 0; t < ThreadCount; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      for (int round = 0; round < Rounds; ++round) {
        // With nine pairs, thread 10 starts at pair (0 + 10) % 9 = 1, the same as thread 1.
        // Threads therefore compete for one tree as well as for different ones.
        for (size_t k = 0; k < pairCount; ++k) {
          // Each thread walks the pairs from its own starting point, some trees before
          // their indexes and some after, so builds meet in every combination.
          const size_t p = (k + t) % pairCount;
          const Pair& pair = AllPairs()[p];
          std::shared_ptr<SpotPartsTree> tree;
          std::shared_ptr<SpotPartsTreeItems> items;
          // The order flips with each round and differs between neighbours: in round 0 thread 0
          // asks for the index first and thread 1 for the tree first, and in round 1 they swap.
          if ((t + round) % 2 == 0) {
            items = pair.items();
            tree = pair.tree();
          } else {
            tree = pair.tree();
            items = pair.items();
          }
          // The index must point at the very tree the other accessor returned. This can be
          // demanded here because no reset runs in this test, so neither object may change between
          // the two calls.
          if (!tree || tree->Count() != pair.expectedChildren || !items || items->Tree() != tree ||
              items->Count() != pair.expectedChildren) {
            ++wrongContent;
          }
          // Round 0 records what this thread was given, and the 49 later rounds must return the
          // same objects.
          if (round == 0) {
            treesSeen[t][p] = tree.get();
            itemsSeen[t][p] = items.get();
          } else if (treesSeen[t][p] != tree.get() || itemsSeen[t][p] != items.get()) {
            ++wrongContent;
          }
        }
        // Rounds give the values 0 to 3, where 3 is no listed language and falls to English. The
        // results are dropped: an extra build caused by a chooser would show in the read counts
        // below.
        App::SpotPartsTreeSystem(static_cast<SpotPartsTreeLanguage>(round % 4));
        App::SpotPartsTreeItemsSystem(static_cast<SpotPartsTreeLanguage>(round % 4));
      }
    });
  }
  // Joining comes before any look at the recorded rows, since they are not atomic and only the
  // join orders the threads' writes before the reads here.
  for (auto& thread : threads) thread.join();

  EXPECT_EQ(wrongContent.load(), 0);
  for (size_t p = 0; p < pairCount; ++p) {
    for (size_t t = 1; t < ThreadCount; ++t) {
      // Row 0 is the reference. If every thread matches thread 0 for a pair, all of them shared
      // one object.
      EXPECT_EQ(treesSeen[t][p], treesSeen[0][p]) << "pair " << p << " thread " << t;
      EXPECT_EQ(itemsSeen[t][p], itemsSeen[0][p]) << "pair " << p << " thread " << t;
    }
  }
  // Thirteen catalogue files, each read by exactly one build.
  const auto counts = log_.Counts();
  // The children of the nine pairs add up to the same number: 2 + 1 + 3 for the system trees and
  // six trees with one each.
  EXPECT_EQ(counts.size(), 12u);  // the default maker file is not needed: the shared one exists
  for (const auto& [path, count] : counts) EXPECT_EQ(count, 1) << path;
  EXPECT_EQ(sharing_->ReadingParts(), 0);
}

TEST_F(SpotPartsThreadsTest, ReadersOnlySeeWholeTreesWhileResetsRun) {
  WriteAllFiles();
  std::atomic<bool> stop{false};
  std::atomic<int> wrongContent{0};
  std::atomic<int> reads{0};
  // One place more than there are readers, because the main thread also waits here before it
  // starts resetting.
  std::barrier start(static_cast<std::ptrdiff_t>(ThreadCount + 1));

  std::vector<std::thread> readers;
  for (size_t t = 0; t < ThreadCount; ++t) {
    readers.emplace_back([&, t] {
      start.arrive_and_wait();
      size_t k = t;
      while (!stop.load()) {
        const Pair& pair = AllPairs()[k++ % AllPairs().size()];
        // A reset can fall between these two calls, so the index and the tree may come from
        // different builds. Comparing them for identity, as the first test does, would be wrong
        // here.
        const auto items = pair.items();
        const auto tree = pair.tree();
        // An index may belong to the tree before a reset; both must be complete.
        if (!items || !tree || tree->Count() != pair.expectedChildren ||
            (items->HasTree() && items->Tree()->Count() != pair.expectedChildren)) {
          ++wrongContent;
        }
        ++reads;
      }
    });
  }

  start.arrive_and_wait();
  for (int round = 0; round < 200; ++round) {
    App::ResetSpotPartsSystem();
    App::ResetSpotPartsUserLocal();
    App::ResetSpotPartsSharing();
    App::ResetSpotPartsTreeItems();
    App::ResetSpotPartsUserDesignSymbolLocal();
    App::ResetSpotPartsMakerLocal();
  }
  // The readers loop until they see this flag, so it has to be set before the joins or they would
  // never return.
  stop = true;
  for (auto& thread : readers) thread.join();

  EXPECT_EQ(wrongContent.load(), 0);
  // Without at least one read, the zero count of wrong results would prove nothing.
  EXPECT_GT(reads.load(), 0);
  EXPECT_EQ(sharing_->ReadingParts(), 0);
}

// Every reset that drops a tree, so that together they drop all nine trees and indexes.
void ResetAll() {
  // Five calls cover nine slots: the system reset drops three languages, the sharing reset three
  // shared trees, and the other three drop one each.
  App::ResetSpotPartsSystem();
  App::ResetSpotPartsUserLocal();
  App::ResetSpotPartsMakerLocal();
  App::ResetSpotPartsSharing();
  App::ResetSpotPartsUserDesignSymbolLocal();
}

TEST_F(SpotPartsThreadsTest, TreesDroppedWhileReadersRunAreFreedOnceNoReaderHoldsThem) {
  WriteAllFiles();
  std::atomic<bool> stop{false};
  std::atomic<int> wrongContent{0};
  std::barrier start(static_cast<std::ptrdiff_t>(ThreadCount + 1));
  // A sample of what each reader was handed, kept only as weak references.
  std::vector<std::vector<std::weak_ptr<SpotPartsTree>>> treesSeen(ThreadCount);
  std::vector<std::vector<std::weak_ptr<SpotPartsTreeItems>>> itemsSeen(ThreadCount);

  std::vector<std::thread> readers;
  for (size_t t = 0; t < ThreadCount; ++t) {
    readers.emplace_back([&, t] {
      start.arrive_and_wait();
      for (size_t k = t; !stop.load(); ++k) {
        const Pair& pair = AllPairs()[k % AllPairs().size()];
        const auto items = pair.items();
        const auto tree = pair.tree();
        if (!items || !tree || tree->Count() != pair.expectedChildren) ++wrongContent;
        // Seven and nine have no common factor, so every seventh step still reaches all nine pairs
        // in turn. The cap of 2000 bounds the memory however long the loop runs.
        if (k % 7 == 0 && treesSeen[t].size() < 2000) {
          treesSeen[t].push_back(tree);
          itemsSeen[t].push_back(items);
        }
      }
    });
  }

  start.arrive_and_wait();
  for (int round = 0; round < 100; ++round) {
    ResetAll();
    // Drops only the two user indexes and leaves their trees cached, so indexes are also replaced
    // over an unchanged tree.
    App::ResetSpotPartsTreeItems();
  }
  stop = true;
  for (auto& thread : readers) thread.join();
  // With no reader left, one more round drops whatever a reader still named during the last.
  ResetAll();

  EXPECT_EQ(wrongContent.load(), 0);
  size_t seen = 0;
  size_t alive = 0;
  for (size_t t = 0; t < ThreadCount; ++t) {
    seen += treesSeen[t].size() + itemsSeen[t].size();
    // An expired reference adds nothing. Any other means something still owns the object although
    // the readers' own pointers went with their threads.
    for (const auto& weak : treesSeen[t]) alive += weak.expired() ? 0 : 1;
    for (const auto& weak : itemsSeen[t]) alive += weak.expired() ? 0 : 1;
  }
  EXPECT_GT(seen, 0u);
  EXPECT_EQ(alive, 0u) << "of " << seen << " trees and indexes handed out";
  EXPECT_EQ(sharing_->ReadingParts(), 0);
}

}  // namespace
