#pragma once
// The settings a new document starts with: the document-level settings and the sharing
// items. A plain object of public fields; a new one holds nothing (every field null), and a
// field its producer does not fill stays null.

#include <memory>

#include "halvex/tools/documentdata/ArticleMarkSetting.h"
#include "halvex/tools/documentdata/ConstructDivisionSetting.h"
#include "halvex/tools/documentdata/CustomPatterns.h"
#include "halvex/tools/documentdata/CustomPropertySettings.h"
#include "halvex/tools/documentdata/ElectricBoardTypeSetting.h"
#include "halvex/tools/documentdata/LayerCreateItems.h"
#include "halvex/tools/documentdata/LayoutCreateItems.h"
#include "halvex/tools/documentdata/PartsSubSetCreateItem.h"
#include "halvex/tools/documentdata/PurposeCreateItem.h"
#include "halvex/tools/documentdata/RefrigerantSizeSetting.h"
#include "halvex/tools/documentdata/SingleLineSetting.h"
#include "halvex/tools/documentdata/WiringHiddenLineSetting.h"
#include "halvex/tools/documentdata/WiringMarkSetting.h"
#include "halvex/tools/documentdata/ZoneSetting.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "halvex/tools/usersettings/FloorHeightSetting.h"

namespace Halvex::Tools {

// Types are written qualified because most fields carry their type's name.
class NewDocumentData {
 public:
  NewDocumentData() = default;

  // Document-level settings.
  std::shared_ptr<Tools::SettingsProvider> DatabaseSettings;
  std::shared_ptr<Tools::SettingsProvider> DocumentSettings;
  std::shared_ptr<Tools::SingleLineSetting> SingleLineSetting;
  std::shared_ptr<Tools::RefrigerantSizeSetting> RefrigerantSizeSetting;
  std::shared_ptr<Tools::WiringMarkSetting> WiringMarkSetting;
  std::shared_ptr<Tools::WiringHiddenLineSetting> WiringHiddenLineSetting;
  std::shared_ptr<Tools::ConstructDivisionSetting> ConstructDivisionSetting;
  std::shared_ptr<Tools::CustomPropertySettings> CustomPropertySettings;
  std::shared_ptr<Tools::CustomPropertySettings> DocumentInfoPropertySettings;
  std::shared_ptr<Tools::CustomPropertySettings> DrawingInfoPropertySettings;
  std::shared_ptr<Tools::ArticleMarkSetting> ArticleMarkSetting;
  std::shared_ptr<Tools::ZoneSetting> ZoneSetting;
  std::shared_ptr<Tools::ElectricBoardTypeSetting> ElectricBoardTypeSetting;
  std::shared_ptr<Tools::FloorHeightSetting> FloorHeightSetting;

  // Sharing items.
  std::shared_ptr<Tools::LayoutCreateItems> LayoutCreateItems;
  std::shared_ptr<Tools::LayerCreateItems> LayerCreateItems;
  std::shared_ptr<Tools::PurposeCreateItem> PurposeCreateItem;
  std::shared_ptr<Tools::PartsSubSetCreateItem> PartsSubSetCreateItem;
  std::shared_ptr<Tools::CustomPatterns> CustomPatterns;
};

}  // namespace Halvex::Tools
