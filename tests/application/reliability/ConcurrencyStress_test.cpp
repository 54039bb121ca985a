// 64 threads at once on every service that may be called from several threads: the eighteen
// spot-parts accessors with their resets, the icon store with its re-initialisation, the
// custom colours and the message stocks. Each thread checks what it gets; afterwards every
// tree and index that a reset retired must have been freed, so memory stays bounded however
// long the program runs. Run under ThreadSanitizer in CI.

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "application/application/SpotPartsFixture.h"
#include "application/core/HostWindow.h"
#include "fakes/FakeConcurrentMainForm.h"
#include "halvex/application/application/SpotPartsTrees.h"
#include "halvex/application/feedback/Message.h"
#include "halvex/application/images/CustomColors.h"
#include "halvex/application/images/Images.h"
#include "halvex/tools/drawing/Bitmap.h"
#include "halvex/tools/drawing/ImageCodec.h"
#include "halvex/tools/host/FormManager.h"

namespace {

namespace App = Halvex::Application;
using Halvex::Tools::SpotPartsTree;
using Halvex::Tools::SpotPartsTreeItems;

constexpr int ThreadCount = 64;
constexpr int Rounds = 400;

struct Accessors {
  std::shared_ptr<SpotPartsTree> (*tree)();
  std::shared_ptr<SpotPartsTreeItems> (*items)();
  void (*reset)();
  size_t nodes;  // top nodes after WriteAllFiles
};

const std::vector<Accessors>& AllAccessors() {
  static const std::vector<Accessors> all{
      {App::SpotPartsTreeSystem_JP, App::SpotPartsTreeItemsSystem_JP, App::ResetSpotPartsSystem, 2},
      {App::SpotPartsTreeSystem_CN, App::SpotPartsTreeItemsSystem_CN, App::ResetSpotPartsSystem, 1},
      {App::SpotPartsTreeSystem_EN, App::SpotPartsTreeItemsSystem_EN, App::ResetSpotPartsSystem, 3},
      {App::SpotPartsTreeUserLocal, App::SpotPartsTreeItemsUserLocal, App::ResetSpotPartsUserLocal, 1},
      {App::SpotPartsTreeMakerLocal, App::SpotPartsTreeItemsMakerLocal, App::ResetSpotPartsMakerLocal, 1},
      {App::SpotPartsTreeUserSharing, App::SpotPartsTreeItemsUserSharing, App::ResetSpotPartsUserSharing, 1},
      {App::SpotPartsTreeMakerSharing, App::SpotPartsTreeItemsMakerSharing, App::ResetSpotPartsMakerSharing, 1},
      {App::SpotPartsTreeUserDesignSymbolLocal, App::SpotPartsTreeItemsUserDesignSymbolLocal,
       App::ResetSpotPartsUserDesignSymbolLocal, 1},
      {App::SpotPartsTreeUserDesignSymbolSharing, App::SpotPartsTreeItemsUserDesignSymbolSharing,
       App::ResetSpotPartsUserDesignSymbolSharing, 1},
  };
  return all;
}

const char* const IconKeys[] = {"Copy", "Paste", "Pipe", "Duct"};

class ConcurrencyStressTest : public SpotPartsTesting::SpotPartsFixture {
 protected:
  void SetUp() override {
    SpotPartsFixture::SetUp();
    WriteAllFiles();
    const std::string icons = Halvex::Application::Directories::Images::Icons() + "16X16/";
    std::filesystem::create_directories(icons);
    Halvex::Tools::Bitmap icon(16, 16);
    for (uint32_t& pixel : icon.Pixels()) pixel = 0xFF336699u;
    for (const char* key : IconKeys)
      Halvex::Tools::EncodeImageFile(icon, Halvex::Tools::ImageFormat::Png, icons + key + ".png");
    App::Images::Initialize();
    App::CustomColors::Initialize();
    form_ = std::make_shared<Halvex::Fakes::FakeConcurrentMainForm>();
    App::Detail::SetHostWindow(form_, std::make_shared<Halvex::Tools::FormManager>());
  }

  std::shared_ptr<Halvex::Fakes::FakeConcurrentMainForm> form_;
};

std::string Text(int thread, int round) { return "t" + std::to_string(thread) + " r" + std::to_string(round); }

TEST_F(ConcurrencyStressTest, SixtyFourThreadsSeeWholeResultsAndRetiredTreesAreFreed) {
  std::atomic<int> wrong{0};
  std::mutex seenMutex;
  std::vector<std::weak_ptr<SpotPartsTree>> treesSeen;
  std::vector<std::weak_ptr<SpotPartsTreeItems>> itemsSeen;
  std::map<uint32_t, std::set<int16_t>> numbersOfColour;
  std::barrier start(ThreadCount);

  std::vector<std::thread> threads;
  for (int t = 0; t < ThreadCount; ++t) {
    threads.emplace_back([&, t] {
      std::vector<std::weak_ptr<SpotPartsTree>> trees;
      std::vector<std::weak_ptr<SpotPartsTreeItems>> items;
      std::map<uint32_t, std::set<int16_t>> colours;
      start.arrive_and_wait();
      for (int round = 0; round < Rounds; ++round) {
        switch (t % 4) {
          case 0: {  // the catalogue trees, and now and then a reset of one of them
            const Accessors& a = AllAccessors()[static_cast<size_t>(t / 4 + round) % AllAccessors().size()];
            const auto index = a.items();
            const auto tree = a.tree();
            if (!tree || tree->Count() != a.nodes || !index || (index->HasTree() && index->Tree()->Count() != a.nodes))
              ++wrong;
            trees.push_back(tree);
            items.push_back(index);
            if (round % 10 == t % 10) a.reset();
            if (round % 40 == 0) App::ResetSpotPartsTreeItems();
            break;
          }
          case 1: {  // icons, while the store is emptied now and then
            const auto icon = App::Images::GetIcon(96, 16, IconKeys[round % 4]);
            if (!icon || icon->Width() != 16 || icon->Height() != 16 || icon->Pixels()[0] != 0xFF336699u) ++wrong;
            if (App::Images::GetIcon(96, 16, "Missing") != nullptr) ++wrong;
            if (round % 30 == t % 30) App::Images::Initialize();
            break;
          }
          case 2: {  // custom colours shared between threads
            const auto colour =
                Halvex::Tools::Color::FromRgb(static_cast<uint8_t>(round), static_cast<uint8_t>(t % 8), 7);
            const int16_t number = App::CustomColors::GetPenColor(colour);
            if (App::CustomColors::Color(number).Argb != colour.Argb) ++wrong;
            colours[colour.Argb].insert(number);
            break;
          }
          default:  // both stocks, flushed by some of the threads
            App::Message::Stock::Warning(Text(t, round));
            App::Message::IdleStock(Text(t, round));
            if (round % 25 == 0) App::Message::Stock::Flush();
            if (round % 35 == 0) App::Message::FlushIdleStock();
            break;
        }
      }
      std::lock_guard lock(seenMutex);
      treesSeen.insert(treesSeen.end(), trees.begin(), trees.end());
      itemsSeen.insert(itemsSeen.end(), items.begin(), items.end());
      for (const auto& [argb, numbers] : colours) numbersOfColour[argb].insert(numbers.begin(), numbers.end());
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);

  // One number per colour, and no number for two colours.
  std::set<int16_t> allNumbers;
  for (const auto& [argb, numbers] : numbersOfColour) {
    EXPECT_EQ(numbers.size(), 1u) << std::hex << argb;
    allNumbers.insert(numbers.begin(), numbers.end());
  }
  EXPECT_EQ(allNumbers.size(), numbersOfColour.size());

  // Every stocked text reached the bar exactly once from each stock.
  App::Message::Stock::Flush();
  App::Message::FlushIdleStock();
  std::map<std::string, std::pair<int, int>> reported;
  for (const auto& call : form_->BarCalls()) {
    if (call.level == "Warning") ++reported[call.text].first;
    if (call.level == "Normal") ++reported[call.text].second;
  }
  for (int t = 3; t < ThreadCount; t += 4)
    for (int round = 0; round < Rounds; ++round)
      EXPECT_EQ(reported[Text(t, round)], std::make_pair(1, 1)) << Text(t, round);

  // Retire what the caches hold now: nothing any thread saw may still be alive.
  for (const Accessors& a : AllAccessors()) a.reset();
  App::ResetSpotPartsTreeItems();
  size_t alive = 0;
  for (const auto& tree : treesSeen) alive += tree.expired() ? 0 : 1;
  for (const auto& index : itemsSeen) alive += index.expired() ? 0 : 1;
  EXPECT_EQ(alive, 0u) << "retired trees or indexes are still held";
  EXPECT_EQ(sharing_->ReadingParts(), 0);
}

}  // namespace
