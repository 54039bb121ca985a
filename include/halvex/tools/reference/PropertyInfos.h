#pragma once
// Display information of entity properties.
// The library keeps the file's content as it was read and writes it back unchanged.

#include <string_view>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class PropertyInfos : public OpaqueDocument<PropertyInfos> {
 public:
  std::string_view RootElementName() const override { return "PropertyInfos"; }
};

}  // namespace Halvex::Tools
