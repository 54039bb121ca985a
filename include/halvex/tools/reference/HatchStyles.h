#pragma once
// Hatch style definitions used to fill closed areas.
// The library keeps the file's content as it was read and writes it back unchanged.

#include <string_view>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class HatchStyles : public OpaqueDocument<HatchStyles> {
 public:
  std::string_view RootElementName() const override { return "HatchStyles"; }
};

}  // namespace Halvex::Tools
