#pragma once
// Purposes of the equipment (CEQ) catalogue.
// The library keeps the file's content as it was read and writes it back unchanged.

#include <string_view>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class CEQPurposeList : public OpaqueDocument<CEQPurposeList> {
 public:
  std::string_view RootElementName() const override { return "CEQPurposeList"; }
};

}  // namespace Halvex::Tools
