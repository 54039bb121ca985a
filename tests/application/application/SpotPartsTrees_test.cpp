/*
 * Checks the nine cached catalogue trees and their indexes through the accessors: which files are
 * read and in what order, what stays cached, what a reset drops or rebuilds, and what missing
 * files, an absent shared folder or an exception lead to. Tables of function pointers let one test
 * body run over many trees. The verdicts rest mainly on two signs: the fixture's log of loaded
 * paths, and pointer identity, where the same pointer means a cached object and another one a
 * rebuild. The tables name files by Source, because real paths exist only after SetUp.
 */
#include "halvex/application/application/SpotPartsTrees.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "SpotPartsFixture.h"

namespace {

namespace App = Halvex::Application;
using Halvex::Tools::SpotPartsTree;
using Halvex::Tools::SpotPartsTreeItems;
using Halvex::Tools::SpotPartsTreeLanguage;
using SpotPartsTesting::SpotPartsFixture;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

using TreeAccessor = std::shared_ptr<SpotPartsTree> (*)();
using ItemsAccessor = std::shared_ptr<SpotPartsTreeItems> (*)();

// Takes the direct children in tree order and does not go deeper, which is enough for the flat
// catalogues the fixture writes.
std::vector<std::string> ChildNames(const SpotPartsTree& tree) {
  std::vector<std::string> names;
  for (const auto& child : tree.Children()) names.push_back(child->Name);
  return names;
}

// Where each fixture path comes from, resolved once the fixture has set the folders up.
enum class Source { System, PackEn1, PackEn2, PackJp1, PackJp2, PackCn1, UserLocal, MakerLocal, SymbolLocal,
                    UserShared, MakerShared, SymbolShared, MakerDefault };

class SpotPartsTreesTest : public SpotPartsFixture {
 protected:
  std::string PathOf(Source source) const {
    switch (source) {
      case Source::System: return SystemFile();
      case Source::PackEn1: return PackFile("en", "En1.xml");
      case Source::PackEn2: return PackFile("en", "En2.xml");
      case Source::PackJp1: return PackFile("jp", "Jp1.xml");
      case Source::PackJp2: return PackFile("jp", "Jp2.xml");
      case Source::PackCn1: return PackFile("cn", "Cn1.xml");
      case Source::UserLocal: return LocalFile("SpotPartsTreeUser.xml");
      case Source::MakerLocal: return LocalFile("SpotPartsTreeMaker.xml");
      case Source::SymbolLocal: return LocalFile("SpotPartsTreeUserDesignSymbol.xml");
      case Source::UserShared: return SharedFile("SpotPartsTreeUser.xml");
      case Source::MakerShared: return SharedFile("SpotPartsTreeMaker.xml");
      case Source::SymbolShared: return SharedFile("SpotPartsTreeUserDesignSymbol.xml");
      case Source::MakerDefault: return DefaultMakerFile();
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new Source has no case.
    return {};
  }

  std::vector<std::string> PathsOf(const std::vector<Source>& sources) const {
    std::vector<std::string> paths;
    for (Source source : sources) paths.push_back(PathOf(source));
    return paths;
  }

  // Names a folder that is not created, while sharing mode stays on and the files in sharedFolder_
  // stay in place. Setting the old folder again is therefore enough to bring the catalogues back.
  void MakeSharedFolderUnavailable() { sharing_->SetPartsDirectory(temp_.Path() + "no-such-folder/"); }
};

// ---- Sources: which files each tree reads, in which order, and what the index holds ----

struct SourceCase {
  const char* name;
  TreeAccessor tree;
  ItemsAccessor items;
  // Compared in order, so a right set of files in the wrong sequence fails.
  std::vector<Source> reads;
  // One name per file read, in the same order, since each catalogue holds a single node.
  std::vector<std::string> children;
};
// GoogleTest finds this by argument-dependent lookup and shows the case's name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.name; }

class SpotPartsSourceTest : public SpotPartsTreesTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(SpotPartsSourceTest, ReadsItsFilesInOrderOnceAndIndexesThatTree) {
  WriteAllFiles();
  const SourceCase& c = GetParam();

  // The index is asked for first, so that building it has to fetch the tree. The log is compared
  // before the tree accessor runs, which shows that the index alone caused these reads.
  const auto items = c.items();
  ASSERT_NE(items, nullptr);
  EXPECT_THAT(log_.Paths(), ElementsAreArray(PathsOf(c.reads)));
  const auto tree = c.tree();
  ASSERT_NE(tree, nullptr);
  EXPECT_THAT(ChildNames(*tree), ElementsAreArray(c.children));
  EXPECT_EQ(items->Tree(), tree) << "the index is built from the cached tree";
  // Each node counts once in the index: the English tree with System, En1 and En2 gives 3.
  EXPECT_EQ(items->Count(), c.children.size());

  // Cached from now on: the same objects, nothing read again.
  EXPECT_EQ(c.tree(), tree);
  EXPECT_EQ(c.items(), items);
  EXPECT_EQ(log_.Paths().size(), c.reads.size());
  EXPECT_EQ(sharing_->ReadingParts(), 0) << "every shared read is ended";
}

// English starts with the system file and adds its pack files; Japanese and Chinese come from the
// pack alone. The lambda at the end makes the case name part of the test name, so names must be
// unique and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    AllTrees, SpotPartsSourceTest,
    ::testing::Values(
        SourceCase{"SystemEnglish", App::SpotPartsTreeSystem_EN, App::SpotPartsTreeItemsSystem_EN,
                   {Source::System, Source::PackEn1, Source::PackEn2}, {"System", "En1", "En2"}},
        SourceCase{"SystemJapanese", App::SpotPartsTreeSystem_JP, App::SpotPartsTreeItemsSystem_JP,
                   {Source::PackJp1, Source::PackJp2}, {"Jp1", "Jp2"}},
        SourceCase{"SystemChinese", App::SpotPartsTreeSystem_CN, App::SpotPartsTreeItemsSystem_CN,
                   {Source::PackCn1}, {"Cn1"}},
        SourceCase{"UserLocal", App::SpotPartsTreeUserLocal, App::SpotPartsTreeItemsUserLocal,
                   {Source::UserLocal}, {"UserLocal"}},
        SourceCase{"MakerLocal", App::SpotPartsTreeMakerLocal, App::SpotPartsTreeItemsMakerLocal,
                   {Source::MakerLocal}, {"MakerLocal"}},
        SourceCase{"DesignSymbolLocal", App::SpotPartsTreeUserDesignSymbolLocal,
                   App::SpotPartsTreeItemsUserDesignSymbolLocal, {Source::SymbolLocal}, {"SymbolLocal"}},
        SourceCase{"UserSharing", App::SpotPartsTreeUserSharing, App::SpotPartsTreeItemsUserSharing,
                   {Source::UserShared}, {"UserShared"}},
        SourceCase{"MakerSharing", App::SpotPartsTreeMakerSharing, App::SpotPartsTreeItemsMakerSharing,
                   {Source::MakerShared}, {"MakerShared"}},
        SourceCase{"DesignSymbolSharing", App::SpotPartsTreeUserDesignSymbolSharing,
                   App::SpotPartsTreeItemsUserDesignSymbolSharing, {Source::SymbolShared}, {"SymbolShared"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpotPartsTreesTest, LanguagesWithoutPackFilesGiveEmptySystemTrees) {
  // The pack files are still written to disk, so only the switch keeps them out. Japanese and
  // Chinese have no other source and end up empty, while English keeps the system file, which does
  // not belong to the pack.
  pack_->Enabled = false;
  WriteAllFiles();

  EXPECT_THAT(ChildNames(*App::SpotPartsTreeSystem_JP()), IsEmpty());
  EXPECT_THAT(ChildNames(*App::SpotPartsTreeSystem_CN()), IsEmpty());
  EXPECT_THAT(ChildNames(*App::SpotPartsTreeSystem_EN()), ElementsAre("System"));
  EXPECT_THAT(log_.Paths(), ElementsAre(SystemFile()));
}

TEST_F(SpotPartsTreesTest, MissingFilesGiveEmptyTreesThatAreNotReadAgain) {
  // Nothing was written, yet the path is logged, because the load is reported whether or not the
  // file exists. The empty tree counts as a result and is cached, so the second call adds no
  // entry.
  const auto tree = App::SpotPartsTreeUserLocal();
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->Count(), 0u);
  EXPECT_EQ(App::SpotPartsTreeUserLocal(), tree);
  EXPECT_THAT(log_.Paths(), ElementsAre(LocalFile("SpotPartsTreeUser.xml")));
}

// ---- Shared parts folder ----

TEST_F(SpotPartsTreesTest, SharedMakerTreeFallsBackToTheProgramDefault) {
  WriteAllFiles();
  std::filesystem::remove(SharedFile("SpotPartsTreeMaker.xml"));

  const auto tree = App::SpotPartsTreeMakerSharing();
  ASSERT_NE(tree, nullptr);
  EXPECT_THAT(ChildNames(*tree), ElementsAre("MakerDefault"));
  // The missing shared file does not appear in the log, so the default is chosen before any load
  // is reported. A missing local file, by contrast, is logged.
  EXPECT_THAT(log_.Paths(), ElementsAre(DefaultMakerFile()));
  EXPECT_EQ(sharing_->ReadingParts(), 0);
}

struct SharedCase {
  const char* name;
  TreeAccessor tree;
  ItemsAccessor items;
  // Either the tree's own reset or the one for the three shared trees; both have to drop an index
  // that was built without a tree.
  void (*reset)();
  Source source;
};
void PrintTo(const SharedCase& c, std::ostream* os) { *os << c.name; }

class SharedUnavailableTest : public SpotPartsTreesTest, public ::testing::WithParamInterface<SharedCase> {};

TEST_P(SharedUnavailableTest, TreeIsRetriedWhileTheIndexFromNullStaysUntilReset) {
  const SharedCase& c = GetParam();
  WriteAllFiles();
  MakeSharedFolderUnavailable();

  // Null is not cached, so every call looks for the folder again. The index behaves differently:
  // it is built around the null tree and kept, and from then on it does not follow the tree.
  EXPECT_EQ(c.tree(), nullptr);
  EXPECT_EQ(c.tree(), nullptr);
  const auto emptyIndex = c.items();
  ASSERT_NE(emptyIndex, nullptr);
  EXPECT_FALSE(emptyIndex->HasTree());
  EXPECT_THAT(log_.Paths(), IsEmpty());
  EXPECT_EQ(sharing_->ReadingParts(), 0);

  // The folder comes back: the tree is read on its next call, the index stays as it was.
  sharing_->SetPartsDirectory(sharedFolder_);
  const auto tree = c.tree();
  ASSERT_NE(tree, nullptr);
  EXPECT_THAT(log_.Paths(), ElementsAre(PathOf(c.source)));
  EXPECT_EQ(c.items(), emptyIndex);
  EXPECT_FALSE(c.items()->HasTree());

  c.reset();
  const auto rebuilt = c.items();
  // The test still holds emptyIndex, so its address cannot be used again for the new index, and
  // different pointers really mean different objects.
  EXPECT_NE(rebuilt, emptyIndex);
  EXPECT_TRUE(rebuilt->HasTree());
  EXPECT_EQ(sharing_->ReadingParts(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    SharedTrees, SharedUnavailableTest,
    ::testing::Values(
        SharedCase{"UserByOwnReset", App::SpotPartsTreeUserSharing, App::SpotPartsTreeItemsUserSharing,
                   App::ResetSpotPartsUserSharing, Source::UserShared},
        SharedCase{"UserBySharingReset", App::SpotPartsTreeUserSharing, App::SpotPartsTreeItemsUserSharing,
                   App::ResetSpotPartsSharing, Source::UserShared},
        SharedCase{"MakerByOwnReset", App::SpotPartsTreeMakerSharing, App::SpotPartsTreeItemsMakerSharing,
                   App::ResetSpotPartsMakerSharing, Source::MakerShared},
        SharedCase{"MakerBySharingReset", App::SpotPartsTreeMakerSharing, App::SpotPartsTreeItemsMakerSharing,
                   App::ResetSpotPartsSharing, Source::MakerShared},
        SharedCase{"SymbolByOwnReset", App::SpotPartsTreeUserDesignSymbolSharing,
                   App::SpotPartsTreeItemsUserDesignSymbolSharing, App::ResetSpotPartsUserDesignSymbolSharing,
                   Source::SymbolShared},
        SharedCase{"SymbolBySharingReset", App::SpotPartsTreeUserDesignSymbolSharing,
                   App::SpotPartsTreeItemsUserDesignSymbolSharing, App::ResetSpotPartsSharing,
                   Source::SymbolShared}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpotPartsTreesTest, WithoutSharingSettingsTheSharedTreesAreNull) {
  // Removes the settings from the facade only; sharing_ keeps the object alive. The shared files
  // are on disk, so the null trees come from the missing settings and not from missing files.
  Halvex::Application::Detail::FacadeState().sharingSettings.reset();
  WriteAllFiles();
  EXPECT_EQ(App::SpotPartsTreeUserSharing(), nullptr);
  EXPECT_EQ(App::SpotPartsTreeMakerSharing(), nullptr);
  EXPECT_EQ(App::SpotPartsTreeUserDesignSymbolSharing(), nullptr);
  EXPECT_FALSE(App::SpotPartsTreeItemsMakerSharing()->HasTree());
}

// ---- Design-symbol fallback ----

struct SymbolCase {
  const char* name;
  TreeAccessor tree;
  bool shared;
  const char* contents;  // null: no file
};
void PrintTo(const SymbolCase& c, std::ostream* os) { *os << c.name; }

class DesignSymbolFallbackTest : public SpotPartsTreesTest, public ::testing::WithParamInterface<SymbolCase> {};

// A missing file, broken XML and a wrong root must all end in the same tree. The shared folder
// itself exists in these cases: an unavailable folder gives a null tree, an unreadable file in an
// available folder gives this fallback.
TEST_P(DesignSymbolFallbackTest, UnreadableFileGivesTheSingleSymbolFolder) {
  const SymbolCase& c = GetParam();
  const std::string path =
      c.shared ? SharedFile("SpotPartsTreeUserDesignSymbol.xml") : LocalFile("SpotPartsTreeUserDesignSymbol.xml");
  if (c.contents != nullptr) SpotPartsTesting::WriteText(path, c.contents);

  const auto tree = c.tree();
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->Count(), 1u);
  EXPECT_EQ(tree->Children()[0]->Name, "単線記号[部材]");
  // The fallback is an empty folder node and not a part.
  EXPECT_FALSE(tree->Children()[0]->IsPart());
  EXPECT_EQ(tree->Children()[0]->Count(), 0u);
}

// The malformed texts end before their root element is closed, whereas LocalWrongRoot is
// well-formed XML, so a parse error and an unexpected root are tried separately.
INSTANTIATE_TEST_SUITE_P(
    BothFolders, DesignSymbolFallbackTest,
    ::testing::Values(SymbolCase{"LocalMissing", App::SpotPartsTreeUserDesignSymbolLocal, false, nullptr},
                      SymbolCase{"LocalMalformed", App::SpotPartsTreeUserDesignSymbolLocal, false, "<SpotPartsTree"},
                      SymbolCase{"LocalWrongRoot", App::SpotPartsTreeUserDesignSymbolLocal, false,
                                 "<Other format=\"1\"/>"},
                      SymbolCase{"SharedMissing", App::SpotPartsTreeUserDesignSymbolSharing, true, nullptr},
                      SymbolCase{"SharedMalformed", App::SpotPartsTreeUserDesignSymbolSharing, true, "<x>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpotPartsTreesTest, OtherTreesGetNoFallbackForMissingFiles) {
  // The files are missing just as in the design-symbol cases, but the count is 0 and not 1. The
  // shared maker tree is left out because it has a fallback of its own, the program default.
  EXPECT_EQ(App::SpotPartsTreeUserLocal()->Count(), 0u);
  EXPECT_EQ(App::SpotPartsTreeUserSharing()->Count(), 0u);
  EXPECT_EQ(App::SpotPartsTreeMakerLocal()->Count(), 0u);
}

// ---- Language choosers ----

struct ChooserCase {
  // A plain number, so that the table can also hold values that name no language.
  int32_t language;
  TreeAccessor tree;
  ItemsAccessor items;
};
void PrintTo(const ChooserCase& c, std::ostream* os) { *os << c.language; }

class LanguageChooserTest : public SpotPartsTreesTest, public ::testing::WithParamInterface<ChooserCase> {};

TEST_P(LanguageChooserTest, PicksTheLanguagesTreeAndEnglishForAnyOtherValue) {
  WriteAllFiles();
  const auto language = static_cast<SpotPartsTreeLanguage>(GetParam().language);
  // Compares pointers: the chooser must hand out the very object the language's accessor caches,
  // not an equal copy.
  EXPECT_EQ(App::SpotPartsTreeSystem(language), GetParam().tree());
  EXPECT_EQ(App::SpotPartsTreeItemsSystem(language), GetParam().items());
}

// 0, 1 and 2 select Japanese, Chinese and English; 5 and -1 lie on either side of that range and
// must both give English.
INSTANTIATE_TEST_SUITE_P(
    Values, LanguageChooserTest,
    ::testing::Values(ChooserCase{0, App::SpotPartsTreeSystem_JP, App::SpotPartsTreeItemsSystem_JP},
                      ChooserCase{1, App::SpotPartsTreeSystem_CN, App::SpotPartsTreeItemsSystem_CN},
                      ChooserCase{2, App::SpotPartsTreeSystem_EN, App::SpotPartsTreeItemsSystem_EN},
                      ChooserCase{5, App::SpotPartsTreeSystem_EN, App::SpotPartsTreeItemsSystem_EN},
                      ChooserCase{-1, App::SpotPartsTreeSystem_EN, App::SpotPartsTreeItemsSystem_EN}));

TEST_F(SpotPartsTreesTest, ChoosersWithoutLanguageGiveEnglish) {
  WriteAllFiles();
  EXPECT_EQ(App::SpotPartsTreeSystem(), App::SpotPartsTreeSystem_EN());
  EXPECT_EQ(App::SpotPartsTreeItemsSystem(), App::SpotPartsTreeItemsSystem_EN());
  // Guards the two checks above, which would also pass if the accessors all returned one shared
  // object.
  EXPECT_NE(App::SpotPartsTreeSystem(), App::SpotPartsTreeSystem_JP());
}

// ---- Resets ----

struct Pair {
  TreeAccessor tree;
  ItemsAccessor items;
};

// The order here must match Slot, whose values serve as positions in this list. A new tree has to
// be added at the same place in both, or the reset tables would check the wrong tree.
const std::vector<Pair>& AllPairs() {
  static const std::vector<Pair> pairs{
      {App::SpotPartsTreeSystem_JP, App::SpotPartsTreeItemsSystem_JP},
      {App::SpotPartsTreeSystem_CN, App::SpotPartsTreeItemsSystem_CN},
      {App::SpotPartsTreeSystem_EN, App::SpotPartsTreeItemsSystem_EN},
      {App::SpotPartsTreeUserLocal, App::SpotPartsTreeItemsUserLocal},
      {App::SpotPartsTreeMakerLocal, App::SpotPartsTreeItemsMakerLocal},
      {App::SpotPartsTreeUserSharing, App::SpotPartsTreeItemsUserSharing},
      {App::SpotPartsTreeMakerSharing, App::SpotPartsTreeItemsMakerSharing},
      {App::SpotPartsTreeUserDesignSymbolLocal, App::SpotPartsTreeItemsUserDesignSymbolLocal},
      {App::SpotPartsTreeUserDesignSymbolSharing, App::SpotPartsTreeItemsUserDesignSymbolSharing},
  };
  return pairs;
}

// Unscoped on purpose of use as an index: the values compare directly with the size_t loop
// counters. UserL, for example, is 3, the position of the local user tree in AllPairs.
enum Slot : size_t { JP, CN, EN, UserL, MakerL, UserS, MakerS, SymbolL, SymbolS };

struct ResetCase {
  const char* name;
  void (*reset)();
  std::vector<Slot> treesCleared;
  std::vector<Slot> itemsCleared;
  // Files loaded inside the reset call itself, before any accessor is called again.
  std::vector<Source> readAtOnce;
};
void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }

class SpotPartsResetTest : public SpotPartsTreesTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(SpotPartsResetTest, ClearsItsObjectsAndBuildsOnlyItsIndexAtOnce) {
  const ResetCase& c = GetParam();
  WriteAllFiles();
  // Holding the old objects keeps their addresses taken, so a rebuilt object cannot land on the
  // same address and pass for the cached one.
  std::vector<std::shared_ptr<SpotPartsTree>> trees;
  std::vector<std::shared_ptr<SpotPartsTreeItems>> items;
  for (const Pair& pair : AllPairs()) {
    items.push_back(pair.items());
    trees.push_back(pair.tree());
  }
  // Filling the cache logged its own reads; from here on the log shows just what the reset loads.
  log_.Clear();

  c.reset();
  EXPECT_THAT(log_.Paths(), ElementsAreArray(PathsOf(c.readAtOnce)));

  for (size_t slot = 0; slot < AllPairs().size(); ++slot) {
    const bool treeCleared = std::find(c.treesCleared.begin(), c.treesCleared.end(), slot) != c.treesCleared.end();
    const bool itemsCleared = std::find(c.itemsCleared.begin(), c.itemsCleared.end(), slot) != c.itemsCleared.end();
    // A cleared slot is rebuilt or already holds the reset's new object, so the pointer differs;
    // an untouched slot gives back the old one.
    const auto tree = AllPairs()[slot].tree();
    const auto index = AllPairs()[slot].items();
    // Comparing two truth values catches both mistakes: a slot that should have been cleared and
    // was not, and a slot cleared without need.
    EXPECT_EQ(tree != trees[slot], treeCleared) << "tree of slot " << slot;
    EXPECT_EQ(index != items[slot], itemsCleared) << "index of slot " << slot;
    // Also holds for the TreeItems reset, which keeps the trees: the new index is built around the
    // old tree.
    EXPECT_EQ(index->Tree(), tree) << "index of slot " << slot << " shows the current tree";
  }
  EXPECT_EQ(sharing_->ReadingParts(), 0);
}

bool Contains(const std::vector<Slot>& slots, size_t slot) {
  return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

TEST_P(SpotPartsResetTest, FreesWhatItDropsAsSoonAsNoCallerHoldsIt) {
  const ResetCase& c = GetParam();
  WriteAllFiles();
  // What the accessors returned before each reset; the results themselves are dropped at once.
  std::vector<std::vector<std::weak_ptr<SpotPartsTree>>> trees(AllPairs().size());
  std::vector<std::vector<std::weak_ptr<SpotPartsTreeItems>>> items(AllPairs().size());
  constexpr int Rounds = 200;
  for (int round = 0; round < Rounds; ++round) {
    for (size_t slot = 0; slot < AllPairs().size(); ++slot) {
      items[slot].push_back(AllPairs()[slot].items());
      trees[slot].push_back(AllPairs()[slot].tree());
    }
    c.reset();
  }

  // With the UserLocal reset, slot UserL has collected 200 weak pointers to dropped trees, so 0
  // are alive, while each untouched slot has 200 pointers to one living object and counts 200.
  // What the last reset built is not counted, since no weak pointer to it was taken.
  for (size_t slot = 0; slot < AllPairs().size(); ++slot) {
    const bool treeDropped = Contains(c.treesCleared, slot);
    const bool itemsDropped = Contains(c.itemsCleared, slot);
    const auto alive = [](const auto& weaks) {
      return std::count_if(weaks.begin(), weaks.end(), [](const auto& weak) { return !weak.expired(); });
    };
    // A slot the reset leaves alone keeps its one cached object through every round.
    EXPECT_EQ(alive(trees[slot]), treeDropped ? 0 : Rounds) << "trees of slot " << slot;
    EXPECT_EQ(alive(items[slot]), itemsDropped ? 0 : Rounds) << "indexes of slot " << slot;
  }
}

// Most rows clear a tree together with its index and read its file at once. System clears three
// languages but rebuilds only the English index; the other two wait for their next use. Sharing
// covers the three shared trees and reads them in the order user, maker, symbol. TreeItems drops
// just the two user indexes, keeps their trees and so reads nothing.
INSTANTIATE_TEST_SUITE_P(
    AllResets, SpotPartsResetTest,
    ::testing::Values(
        ResetCase{"System", App::ResetSpotPartsSystem, {JP, CN, EN}, {JP, CN, EN},
                  {Source::System, Source::PackEn1, Source::PackEn2}},
        ResetCase{"UserLocal", App::ResetSpotPartsUserLocal, {UserL}, {UserL}, {Source::UserLocal}},
        ResetCase{"MakerLocal", App::ResetSpotPartsMakerLocal, {MakerL}, {MakerL}, {Source::MakerLocal}},
        ResetCase{"UserSharing", App::ResetSpotPartsUserSharing, {UserS}, {UserS}, {Source::UserShared}},
        ResetCase{"MakerSharing", App::ResetSpotPartsMakerSharing, {MakerS}, {MakerS}, {Source::MakerShared}},
        ResetCase{"DesignSymbolLocal", App::ResetSpotPartsUserDesignSymbolLocal, {SymbolL}, {SymbolL},
                  {Source::SymbolLocal}},
        ResetCase{"DesignSymbolSharing", App::ResetSpotPartsUserDesignSymbolSharing, {SymbolS}, {SymbolS},
                  {Source::SymbolShared}},
        ResetCase{"Sharing", App::ResetSpotPartsSharing, {UserS, MakerS, SymbolS}, {UserS, MakerS, SymbolS},
                  {Source::UserShared, Source::MakerShared, Source::SymbolShared}},
        ResetCase{"TreeItems", App::ResetSpotPartsTreeItems, {}, {UserL, UserS}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpotPartsTreesTest, AHeldTreeAndIndexStayWholeWhileResetsFreeTheOthers) {
  WriteAllFiles();
  const auto heldItems = App::SpotPartsTreeItemsUserLocal();
  const auto heldTree = App::SpotPartsTreeUserLocal();
  // Changed after the tree was taken: the held tree must go on showing the old content, and trees
  // built by the resets below show the new one.
  Write(LocalFile("SpotPartsTreeUser.xml"), {"Changed", "Added"});

  std::weak_ptr<SpotPartsTree> between;
  for (int round = 0; round < 100; ++round) {
    App::ResetSpotPartsUserLocal();
    // Taken after the reset of round 50 and kept only weakly. The reset of round 51 drops that
    // tree, so it must be gone when the loop ends, although heldTree from before the loop lives
    // on.
    if (round == 50) between = App::SpotPartsTreeUserLocal();
  }

  EXPECT_TRUE(between.expired());
  EXPECT_THAT(ChildNames(*heldTree), ElementsAre("UserLocal"));
  // The held index still refers to its own old tree and does not switch to the rebuilt one.
  EXPECT_EQ(heldItems->Tree(), heldTree);
  EXPECT_EQ(heldItems->Count(), 1u);
  EXPECT_THAT(ChildNames(*App::SpotPartsTreeUserLocal()), ElementsAre("Changed", "Added"));
}

TEST_F(SpotPartsTreesTest, SystemResetReadsJapaneseAndChineseOnlyOnTheirNextUse) {
  WriteAllFiles();
  // Both languages are cached first, so that the reset has something to drop and a later read
  // proves that it did.
  App::SpotPartsTreeItemsSystem_JP();
  App::SpotPartsTreeItemsSystem_CN();
  log_.Clear();

  App::ResetSpotPartsSystem();
  // Looks for the key with count(), because a path that was not read has no entry in the map.
  EXPECT_EQ(log_.Counts().count(PackFile("jp", "Jp1.xml")), 0u);
  App::SpotPartsTreeSystem_JP();
  App::SpotPartsTreeSystem_CN();
  // The subscript gives 0 for a path that was not read, so a missing load fails the comparison
  // with 1.
  EXPECT_EQ(log_.Counts()[PackFile("jp", "Jp1.xml")], 1);
  EXPECT_EQ(log_.Counts()[PackFile("cn", "Cn1.xml")], 1);
}

TEST_F(SpotPartsTreesTest, ResetShowsChangedFiles) {
  WriteAllFiles();
  EXPECT_THAT(ChildNames(*App::SpotPartsTreeUserLocal()), ElementsAre("UserLocal"));
  Write(LocalFile("SpotPartsTreeUser.xml"), {"Changed", "Added"});
  // The file on disk has changed, but the cached tree is not compared with it; a reset is what
  // makes the change visible.
  EXPECT_THAT(ChildNames(*App::SpotPartsTreeUserLocal()), ElementsAre("UserLocal"));

  App::ResetSpotPartsUserLocal();
  EXPECT_THAT(ChildNames(*App::SpotPartsTreeUserLocal()), ElementsAre("Changed", "Added"));
  // The index is renewed along with the tree: two nodes now, one before.
  EXPECT_EQ(App::SpotPartsTreeItemsUserLocal()->Count(), 2u);
}

// ---- Locks ----

TEST_F(SpotPartsTreesTest, AFailingBuildReleasesItsLocksAndEndsTheSharedRead) {
  WriteAllFiles();
  bool fail = true;
  // Takes the place of the fixture's observer, so log_ records nothing in this test. The flag is
  // captured by reference, which lets the test switch the failure off later without setting a new
  // observer.
  Halvex::Application::Detail::SetSpotPartsLoadObserver([&fail](const std::string&) {
    if (fail) throw std::runtime_error("read failed");
  });

  // The exception starts in the middle of a load, when the index build is waiting for its tree and
  // the shared read has begun. Unwinding has to release the locks and bring the reading count back
  // to 0.
  EXPECT_THROW(App::SpotPartsTreeItemsUserSharing(), std::runtime_error);
  EXPECT_EQ(sharing_->ReadingParts(), 0);
  EXPECT_THROW(App::SpotPartsTreeItemsSystem_EN(), std::runtime_error);

  // A lock still held by this thread would make the next call fail instead of building.
  fail = false;
  const auto shared = App::SpotPartsTreeItemsUserSharing();
  ASSERT_NE(shared, nullptr);
  EXPECT_TRUE(shared->HasTree());
  // The failed attempt left nothing half-built in the cache: the tree holds the nodes of its three
  // files.
  EXPECT_THAT(ChildNames(*App::SpotPartsTreeSystem_EN()), ElementsAre("System", "En1", "En2"));
  EXPECT_EQ(sharing_->ReadingParts(), 0);
}

TEST_F(SpotPartsTreesTest, NewLocksKeepTheCachedObjects) {
  WriteAllFiles();
  const auto tree = App::SpotPartsTreeMakerLocal();
  const auto items = App::SpotPartsTreeItemsMakerLocal();
  // Puts a rebuilt user tree in the cache, so that new locks are tried with a tree from after a
  // reset as well as with the untouched maker tree.
  App::ResetSpotPartsUserLocal();
  const auto retiredUser = App::SpotPartsTreeUserLocal();

  Halvex::Application::Detail::CreateSpotPartsLocks();
  EXPECT_EQ(App::SpotPartsTreeMakerLocal(), tree);
  EXPECT_EQ(App::SpotPartsTreeItemsMakerLocal(), items);
  EXPECT_EQ(App::SpotPartsTreeUserLocal(), retiredUser);
  // One read over the whole test: asking again after the locks were replaced did not load the
  // maker file a second time.
  EXPECT_EQ(log_.Counts()[LocalFile("SpotPartsTreeMaker.xml")], 1);
}

TEST_F(SpotPartsTreesTest, AReturnedTreeOutlivesTheResetThatDropsIt) {
  WriteAllFiles();
  const auto tree = App::SpotPartsTreeUserLocal();
  App::ResetSpotPartsUserLocal();
  Halvex::Application::Detail::CreateSpotPartsLocks();  // what Load does: it must not free a held tree either
  // After the reset the test's pointer keeps the old tree alive, so its nodes must still be
  // readable here.
  EXPECT_THAT(ChildNames(*tree), ElementsAre("UserLocal"));
}

}  // namespace
