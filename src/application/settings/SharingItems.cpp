/*
 * Loads and saves the five sharing items as separate files under one base directory.
 * SharingBaseDirectory picks the directory, and the readers join a fixed file name to it through
 * ReadItem. The parts subset item is the special case: its different-connections store has a file
 * of its own, so the reader attaches it afterwards and the writer detaches it while the item is
 * saved. Nothing is remembered between calls.
 */
#include "application/settings/SharingItems.h"

#include <utility>

#include "application/settings/FileNames.h"
#include "application/settings/LoadRules.h"
#include "halvex/application/core/ReferenceData.h"
#include "halvex/application/files/Directories.h"
#include "halvex/tools/io/LongPathUtils.h"

namespace Halvex::Application::Detail {

namespace {

namespace F = FileNames;

template <class T>
std::shared_ptr<T> ReadItem(const std::optional<std::string>& base, const char* name) {
  // Made before the base is looked at, so the result is never null; ReadSharingItems relies on
  // this when it dereferences the layout and layer items without a check.
  auto item = std::make_shared<T>();
  if (base) LoadUser(*item, *base + name);
  return item;
}

// Puts the store back into the item however the save ends.
class DifferentConnectionsTakenOff {
 public:
  // The exchange empties the item's pointer and keeps the store here in one step. Only a reference
  // to the item is held, so the item must outlive this object.
  explicit DifferentConnectionsTakenOff(Tools::PartsSubSetCreateItem& item)
      : item_(item), store_(std::exchange(item.DifferentConnections, nullptr)) {}
  ~DifferentConnectionsTakenOff() { item_.DifferentConnections = store_; }
  // A copy would put the store back at its own destruction, perhaps while the item still has to be
  // without it.
  DifferentConnectionsTakenOff(const DifferentConnectionsTakenOff&) = delete;
  DifferentConnectionsTakenOff& operator=(const DifferentConnectionsTakenOff&) = delete;
  const std::shared_ptr<Tools::SettingsProvider>& Store() const { return store_; }

 private:
  Tools::PartsSubSetCreateItem& item_;
  std::shared_ptr<Tools::SettingsProvider> store_;
};

}  // namespace

std::optional<std::string> SharingBaseDirectory(bool sharingMode) {
  if (!sharingMode) return Directories::LocalDataFiles();
  const std::shared_ptr<Tools::SharingSettings> sharing = Application::SharingSettings();
  if (!sharing) return std::nullopt;
  std::string folder = sharing->FullPathDocument();
  if (folder.empty()) return std::nullopt;
  return folder;
}

std::shared_ptr<Tools::LayoutCreateItems> ReadLayoutCreateItems(const std::optional<std::string>& base) {
  return ReadItem<Tools::LayoutCreateItems>(base, F::LayoutCreateItems);
}

std::shared_ptr<Tools::LayerCreateItems> ReadLayerCreateItems(const std::optional<std::string>& base) {
  return ReadItem<Tools::LayerCreateItems>(base, F::LayerCreateItems);
}

std::shared_ptr<Tools::PurposeCreateItem> ReadPurposeCreateItem(const std::optional<std::string>& base) {
  return ReadItem<Tools::PurposeCreateItem>(base, F::PurposeCreateItem);
}

std::shared_ptr<Tools::PartsSubSetCreateItem> ReadPartsSubSetCreateItem(const std::optional<std::string>& base) {
  auto item = ReadItem<Tools::PartsSubSetCreateItem>(base, F::PartsSubSetCreateItem);
  if (base) {
    // Plain concatenation adds no separator, so the base has to end in one.
    const std::string path = *base + F::DifferentConnections;
    if (Tools::LongPathUtils::File::Exists(path)) {
      auto store = std::make_shared<Tools::SettingsProvider>();
      LoadUser(*store, path);
      item->DifferentConnections = std::move(store);
    }
  }
  return item;
}

std::shared_ptr<Tools::CustomPatterns> ReadCustomPatterns(const std::optional<std::string>& base) {
  return ReadItem<Tools::CustomPatterns>(base, F::CustomPatterns);
}

int GetLayoutSetSelectedIndex(const Tools::LayoutCreateItems&, bool) { return 0; }
int GetLayerSetSelectedIndex(const Tools::LayerCreateItems&, bool) { return 0; }

void WriteSharingItems(const SharingItemsToWrite& items, bool sharingMode) {
  const std::optional<std::string> base = SharingBaseDirectory(sharingMode);
  if (!base) return;
  if (items.layoutCreateItems) SaveTo(*items.layoutCreateItems, *base + F::LayoutCreateItems);
  if (items.layerCreateItems) SaveTo(*items.layerCreateItems, *base + F::LayerCreateItems);
  if (items.purposeCreateItem) SaveTo(*items.purposeCreateItem, *base + F::PurposeCreateItem);
  if (items.partsSubSetCreateItem) {
    // Lives to the end of this block, so the item has its store back before the custom patterns
    // are saved, even if a save throws.
    DifferentConnectionsTakenOff takenOff(*items.partsSubSetCreateItem);
    SaveTo(*items.partsSubSetCreateItem, *base + F::PartsSubSetCreateItem);
    // The store is asked of the guard because the item's own pointer is null at this point.
    if (takenOff.Store()) SaveTo(*takenOff.Store(), *base + F::DifferentConnections);
  }
  if (items.customPatterns) SaveTo(*items.customPatterns, *base + F::CustomPatterns);
}

}  // namespace Halvex::Application::Detail
