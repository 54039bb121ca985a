#pragma once
// The order in which part properties are listed.
// The library keeps the file's content as it was read and writes it back unchanged.

#include <string_view>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class PropertyPartsOrder : public OpaqueDocument<PropertyPartsOrder> {
 public:
  std::string_view RootElementName() const override { return "PropertyPartsOrder"; }
};

}  // namespace Halvex::Tools
