// The settings a new document starts with, and the sharing data.

#include <memory>

#include "application/settings/DocumentItems.h"
#include "application/settings/FileNames.h"
#include "application/settings/SharingItems.h"
#include "halvex/application/settings/LocalSettingsData.h"

namespace Halvex::Application {

// Document items and sharing items come from files, not from the live settings state; sharingMode
// affects the sharing items alone.
std::shared_ptr<Tools::NewDocumentData> LocalSettingsData::GetNewDocumentData(bool sharingMode) {
  auto data = std::make_shared<Tools::NewDocumentData>();
  Detail::ReadDocumentItems(*data);
  data->FloorHeightSetting = Detail::ReadUser<Tools::FloorHeightSetting>(Detail::FileNames::FloorHeightSetting);
  Detail::ReadSharingItems(*data, sharingMode);
  return data;
}

// Fills only the layer, purpose and parts subset items; the other fields keep what the constructor
// gave them. All three are read from the same base directory.
std::shared_ptr<Tools::NewDocumentData> LocalSettingsData::GetNewDocumentDataForDatabaseConvert(bool sharingMode) {
  auto data = std::make_shared<Tools::NewDocumentData>();
  const std::optional<std::string> base = Detail::SharingBaseDirectory(sharingMode);
  data->LayerCreateItems = Detail::ReadLayerCreateItems(base);
  data->PurposeCreateItem = Detail::ReadPurposeCreateItem(base);
  data->PartsSubSetCreateItem = Detail::ReadPartsSubSetCreateItem(base);
  // Must follow the reading of the layer items, since the index is worked out from them.
  data->LayerCreateItems->SelectedIndex = Detail::GetLayerSetSelectedIndex(*data->LayerCreateItems, sharingMode);
  return data;
}

// The sharing part of GetNewDocumentData on its own.
std::shared_ptr<Tools::SharingDocumentData> LocalSettingsData::GetSharingDocumentData(bool sharingMode) {
  auto data = std::make_shared<Tools::SharingDocumentData>();
  Detail::ReadSharingItems(*data, sharingMode);
  return data;
}

// The result is true in every case, so it does not tell whether the files were written.
bool LocalSettingsData::SetSharingDocumentData(const Tools::SharingDocumentData& data, bool sharingMode) {
  Detail::WriteSharingItems(Detail::SharingItemsOf(data), sharingMode);
  return true;
}

}  // namespace Halvex::Application
