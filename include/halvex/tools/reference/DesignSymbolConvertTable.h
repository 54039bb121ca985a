#pragma once
// Conversion of design symbols to parts.
// The library keeps the file's content as it was read and writes it back unchanged.

#include <string_view>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class DesignSymbolConvertTable : public OpaqueDocument<DesignSymbolConvertTable> {
 public:
  std::string_view RootElementName() const override { return "DesignSymbolConvertTable"; }
};

}  // namespace Halvex::Tools
