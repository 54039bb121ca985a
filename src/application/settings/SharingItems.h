#pragma once
// The five sharing items: read from and written to the sharing base directory, the shared
// document folder in sharing mode and the user's folder otherwise.

#include <memory>
#include <optional>
#include <string>

#include "halvex/tools/documentdata/CustomPatterns.h"
#include "halvex/tools/documentdata/LayerCreateItems.h"
#include "halvex/tools/documentdata/LayoutCreateItems.h"
#include "halvex/tools/documentdata/PartsSubSetCreateItem.h"
#include "halvex/tools/documentdata/PurposeCreateItem.h"

namespace Halvex::Application::Detail {

// The folder the sharing items live in, ending in the separator. In sharing mode without a
// configured shared document folder there is none: nothing is then read or written, rather
// than files relative to the process's current directory.
std::optional<std::string> SharingBaseDirectory(bool sharingMode);

// Each read makes a new item; a missing file (or no base directory) leaves it as constructed.
std::shared_ptr<Tools::LayoutCreateItems> ReadLayoutCreateItems(const std::optional<std::string>& base);
std::shared_ptr<Tools::LayerCreateItems> ReadLayerCreateItems(const std::optional<std::string>& base);
std::shared_ptr<Tools::PurposeCreateItem> ReadPurposeCreateItem(const std::optional<std::string>& base);
// With its different-connections store only when "DifferentConnections.xml" exists.
std::shared_ptr<Tools::PartsSubSetCreateItem> ReadPartsSubSetCreateItem(const std::optional<std::string>& base);
std::shared_ptr<Tools::CustomPatterns> ReadCustomPatterns(const std::optional<std::string>& base);

// Every snapshot selects the first set of the layout and layer creation items.
int GetLayoutSetSelectedIndex(const Tools::LayoutCreateItems& items, bool sharingMode);
int GetLayerSetSelectedIndex(const Tools::LayerCreateItems& items, bool sharingMode);

// Writes the items that are present. The different-connections store never goes into
// "PartsSubSetInfos.dat": it is taken off the item for that save and written to
// "DifferentConnections.xml" when there is one.
struct SharingItemsToWrite {
  std::shared_ptr<Tools::LayoutCreateItems> layoutCreateItems;
  std::shared_ptr<Tools::LayerCreateItems> layerCreateItems;
  std::shared_ptr<Tools::PurposeCreateItem> purposeCreateItem;
  std::shared_ptr<Tools::PartsSubSetCreateItem> partsSubSetCreateItem;
  std::shared_ptr<Tools::CustomPatterns> customPatterns;
};
void WriteSharingItems(const SharingItemsToWrite& items, bool sharingMode);

// All five into a snapshot, new-document data or sharing data, selected indexes set to 0.
template <class Target>
void ReadSharingItems(Target& data, bool sharingMode) {
  const std::optional<std::string> base = SharingBaseDirectory(sharingMode);
  data.LayoutCreateItems = ReadLayoutCreateItems(base);
  data.LayerCreateItems = ReadLayerCreateItems(base);
  data.PurposeCreateItem = ReadPurposeCreateItem(base);
  data.PartsSubSetCreateItem = ReadPartsSubSetCreateItem(base);
  data.CustomPatterns = ReadCustomPatterns(base);
  data.LayoutCreateItems->SelectedIndex = GetLayoutSetSelectedIndex(*data.LayoutCreateItems, sharingMode);
  data.LayerCreateItems->SelectedIndex = GetLayerSetSelectedIndex(*data.LayerCreateItems, sharingMode);
}

template <class Source>
SharingItemsToWrite SharingItemsOf(const Source& data) {
  return {data.LayoutCreateItems, data.LayerCreateItems, data.PurposeCreateItem, data.PartsSubSetCreateItem,
          data.CustomPatterns};
}

}  // namespace Halvex::Application::Detail
