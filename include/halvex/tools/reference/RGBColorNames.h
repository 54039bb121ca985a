#pragma once
// Display names of RGB colours.
// The library keeps the file's content as it was read and writes it back unchanged.

#include <string_view>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class RGBColorNames : public OpaqueDocument<RGBColorNames> {
 public:
  std::string_view RootElementName() const override { return "RGBColorNames"; }
};

}  // namespace Halvex::Tools
