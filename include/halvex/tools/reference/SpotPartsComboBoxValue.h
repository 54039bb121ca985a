#pragma once
// Choice lists offered in the spot-parts dialogs.
// The library keeps the file's content as it was read and writes it back unchanged.

#include <string_view>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class SpotPartsComboBoxValue : public OpaqueDocument<SpotPartsComboBoxValue> {
 public:
  std::string_view RootElementName() const override { return "SpotPartsComboBoxValue"; }
};

}  // namespace Halvex::Tools
