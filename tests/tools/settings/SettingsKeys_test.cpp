// Key management of the settings store: removal keeps every other key reachable, prefixes,
// and the difference between a deep copy (Clone) and merging another store in (Copy).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "halvex/tools/settings/SettingsProvider.h"

namespace {

using Halvex::Tools::SettingsProvider;

// Sets the entries one after another, so Keys() returns them in the order of the list. Tests that
// care about the Dpi pass a value other than the default 96, so that a lost one shows.
SettingsProvider StoreWith(const std::vector<std::pair<std::string, std::string>>& entries, int32_t dpi = 96) {
  SettingsProvider store(dpi);
  for (const auto& [key, value] : entries) store.SetValue(key, value);
  return store;
}

TEST(SettingsKeys, KeepTheOrderOfFirstInsertion) {
  SettingsProvider store = StoreWith({{"zeta", "1"}, {"alpha", "2"}, {"mid", "3"}});
  store.SetValue("alpha", "changed");  // overwriting does not move a key
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"zeta", "alpha", "mid"}));
}

TEST(SettingsKeys, EveryKeyStaysReachableAfterRemovals) {
  // Enough keys to grow the index several times; removals shift positions behind them.
  SettingsProvider store;
  // Each key holds its own number, so a lookup that lands on a neighbour's entry returns a wrong
  // value instead of passing unnoticed.
  for (int i = 0; i < 2000; ++i) store.SetInt32("key" + std::to_string(i), i);
  for (int i = 0; i < 2000; i += 3) EXPECT_TRUE(store.Remove("key" + std::to_string(i)));
  for (int i = 0; i < 2000; ++i) {
    const std::string key = "key" + std::to_string(i);
    if (i % 3 == 0) {
      EXPECT_FALSE(store.ContainsKey(key)) << key;
    } else {
      // The default -1 is not stored under any key, so a key that can no longer be found differs
      // from one with a wrong value in the failure message.
      EXPECT_EQ(store.GetInt32(key, -1), i) << key;
    }
  }
  // The loop removes 0, 3, ..., 1998, which is 1998 / 3 + 1 = 667 keys, and leaves 1333.
  EXPECT_EQ(store.Count(), 2000u - 667u);
  store.SetInt32("key0", 99);  // a removed key comes back at the end
  EXPECT_EQ(store.Keys().back(), "key0");
}

TEST(SettingsKeys, RemoveOfAMissingKeyChangesNothing) {
  SettingsProvider store = StoreWith({{"a", "1"}, {"b", "2"}});
  const SettingsProvider before = store;
  // The return value tells the caller whether a key was there; false comes with an unchanged
  // store.
  EXPECT_FALSE(store.Remove("c"));
  EXPECT_EQ(store, before);
}

TEST(SettingsKeys, RemoveStartsWithRemovesOnlyThePrefixedKeys) {
  // The prefix is compared byte by byte from the start of the key. With "SubSetSettings." the key
  // SubSetSettingsX stays for lack of the dot, the lower-case key stays because case matters, and
  // Other.SubSetSettings.B stays because its match is not at the start. An empty prefix matches
  // every key and empties the store.
  const struct {
    const char* prefix;
    std::vector<std::string> remaining;
  } cases[] = {
      {"SubSetSettings.", {"Other.A", "SubSetSettingsX", "subsetsettings.lower", "Other.SubSetSettings.B"}},
      {"Other.", {"SubSetSettings.A", "SubSetSettings.B", "SubSetSettingsX", "subsetsettings.lower"}},
      {"Nothing", {"SubSetSettings.A", "Other.A", "SubSetSettings.B", "SubSetSettingsX", "subsetsettings.lower",
                   "Other.SubSetSettings.B"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SettingsProvider store = StoreWith({{"SubSetSettings.A", "1"},
                                        {"Other.A", "2"},
                                        {"SubSetSettings.B", "3"},
                                        {"SubSetSettingsX", "4"},
                                        {"subsetsettings.lower", "5"},
                                        {"Other.SubSetSettings.B", "6"}});
    const size_t removed = store.RemoveStartsWith(c.prefix);
    EXPECT_EQ(store.Keys(), c.remaining) << c.prefix;
    // The 6 is the number of entries stored above and must change with them. "Other." removes two
    // keys, so four remain and the result is 2.
    EXPECT_EQ(removed, 6 - c.remaining.size()) << c.prefix;
    // Keys() only shows the list. Looking up each remaining key also shows that it can still be
    // found after the entries before it were taken out.
    for (const auto& key : c.remaining) EXPECT_TRUE(store.ContainsKey(key)) << key;
  }
}

TEST(SettingsKeys, KeysStartingWithListsThePrefixedKeysInStoredOrder) {
  const struct {
    const char* prefix;
    std::vector<std::string> keys;
  } cases[] = {
      {"SubSetSettings.", {"SubSetSettings.B", "SubSetSettings.A"}},
      {"Other.", {"Other.A", "Other.SubSetSettings.B"}},
      {"SubSetSettingsX", {"SubSetSettingsX"}},  // a key equal to the prefix counts
      {"subsetsettings.", {"subsetsettings.lower"}},  // case matters
      {"Nothing", {}},
      {"", {"SubSetSettings.B", "Other.A", "SubSetSettings.A", "SubSetSettingsX", "subsetsettings.lower",
            "Other.SubSetSettings.B"}},
  };
  // B is stored before A on purpose: a result sorted by name would list SubSetSettings.A first and
  // fail.
  SettingsProvider store = StoreWith({{"SubSetSettings.B", "1"},
                                      {"Other.A", "2"},
                                      {"SubSetSettings.A", "3"},
                                      {"SubSetSettingsX", "4"},
                                      {"subsetsettings.lower", "5"},
                                      {"Other.SubSetSettings.B", "6"}});
  for (const auto& c : cases) EXPECT_EQ(store.KeysStartingWith(c.prefix), c.keys) << c.prefix;
  // A key overwritten keeps its place; a removed one is gone.
  store.SetValue("SubSetSettings.B", "changed");
  store.Remove("SubSetSettings.A");
  // The result is worked out from the current store: B was overwritten and is still listed, and A
  // is gone after its removal.
  EXPECT_EQ(store.KeysStartingWith("SubSetSettings."), std::vector<std::string>{"SubSetSettings.B"});
}

TEST(SettingsCopy, OverwritesEqualKeysAddsNewOnesAndKeepsTheRest) {
  SettingsProvider target = StoreWith({{"A", "1"}, {"X", "9"}}, 120);
  SettingsProvider source = StoreWith({{"B", "3"}, {"A", "2"}}, 144);
  // A is overwritten in its place, X is left alone and B is appended, so the order becomes A, X, B
  // although the source lists B first.
  target.Copy(source);
  EXPECT_EQ(target.Keys(), (std::vector<std::string>{"A", "X", "B"}));
  EXPECT_EQ(target.Item("A"), "2");
  EXPECT_EQ(target.Item("X"), "9");
  EXPECT_EQ(target.Item("B"), "3");
  // Copy merges entries only: the target keeps its own 120 and does not take the 144 of the
  // source.
  EXPECT_EQ(target.Dpi(), 120);
  // Later changes to the source must not show in the target, which holds its own texts.
  source.SetValue("A", "changed");
  source.Remove("B");
  EXPECT_EQ(target.Item("A"), "2");
  EXPECT_EQ(target.Item("B"), "3");
  // Copying a store into itself is allowed and must neither lose nor double an entry.
  target.Copy(target);
  EXPECT_EQ(target.Count(), 3u);
}

TEST(SettingsClone, IsADeepCopyIndependentOfTheOriginal) {
  SettingsProvider original = StoreWith({{"A", "1"}, {"B", "2"}}, 144);
  const std::shared_ptr<SettingsProvider> clone = original.Clone();
  ASSERT_TRUE(clone);
  EXPECT_EQ(*clone, original);
  // Unlike Copy, a clone takes over the Dpi as well.
  EXPECT_EQ(clone->Dpi(), 144);
  // Changes, removes and adds a key in the original, then adds one to the clone, so that shared
  // storage would show in either direction.
  original.SetValue("A", "changed");
  original.Remove("B");
  original.SetValue("C", "new");
  EXPECT_EQ(clone->Item("A"), "1");
  EXPECT_EQ(clone->Item("B"), "2");
  EXPECT_FALSE(clone->ContainsKey("C"));
  clone->SetValue("D", "only in clone");
  EXPECT_FALSE(original.ContainsKey("D"));
}

TEST(SettingsClear, EmptiesTheStoreAndItStaysUsable) {
  SettingsProvider store = StoreWith({{"A", "1"}, {"B", "2"}});
  store.Clear();
  EXPECT_EQ(store.Count(), 0u);
  EXPECT_FALSE(store.ContainsKey("A"));
  // Sets a key that existed before Clear. A lookup structure that still remembered the old B would
  // return a wrong entry here.
  store.SetValue("B", "3");
  EXPECT_EQ(store.Item("B"), "3");
}

}  // namespace
