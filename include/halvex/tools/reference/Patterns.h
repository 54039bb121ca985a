#pragma once
// Line pattern definitions (dash sequences) of the drawing pens.
// The library keeps the file's content as it was read and writes it back unchanged.

#include <string_view>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class Patterns : public OpaqueDocument<Patterns> {
 public:
  std::string_view RootElementName() const override { return "Patterns"; }
};

}  // namespace Halvex::Tools
