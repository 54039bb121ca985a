#pragma once
// The five sharing items, the document-creation items a team may keep in a shared folder.
// A plain object of public fields; a new one holds nothing (every field null).

#include <memory>

#include "halvex/tools/documentdata/CustomPatterns.h"
#include "halvex/tools/documentdata/LayerCreateItems.h"
#include "halvex/tools/documentdata/LayoutCreateItems.h"
#include "halvex/tools/documentdata/PartsSubSetCreateItem.h"
#include "halvex/tools/documentdata/PurposeCreateItem.h"

namespace Halvex::Tools {

// Types are written qualified because the fields carry their type's name.
class SharingDocumentData {
 public:
  SharingDocumentData() = default;

  std::shared_ptr<Tools::LayoutCreateItems> LayoutCreateItems;
  std::shared_ptr<Tools::LayerCreateItems> LayerCreateItems;
  std::shared_ptr<Tools::PurposeCreateItem> PurposeCreateItem;
  std::shared_ptr<Tools::PartsSubSetCreateItem> PartsSubSetCreateItem;
  std::shared_ptr<Tools::CustomPatterns> CustomPatterns;
};

}  // namespace Halvex::Tools
