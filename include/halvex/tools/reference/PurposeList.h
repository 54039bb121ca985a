#pragma once
// The purposes (systems) that routes and parts can belong to.
// The library keeps the file's content as it was read and writes it back unchanged.

#include <string_view>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class PurposeList : public OpaqueDocument<PurposeList> {
 public:
  std::string_view RootElementName() const override { return "PurposeList"; }
};

}  // namespace Halvex::Tools
