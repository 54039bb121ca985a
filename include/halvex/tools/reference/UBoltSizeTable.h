#pragma once
// U-bolt sizes per pipe size.
// The library keeps the file's content as it was read and writes it back unchanged.

#include <string_view>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class UBoltSizeTable : public OpaqueDocument<UBoltSizeTable> {
 public:
  std::string_view RootElementName() const override { return "UBoltSizeTable"; }
};

}  // namespace Halvex::Tools
