#pragma once
// Rules that decide a part's attributes from its sheet data.
// The library keeps the file's content as it was read and writes it back unchanged.

#include <string_view>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class PartAttributeJudgeTable : public OpaqueDocument<PartAttributeJudgeTable> {
 public:
  std::string_view RootElementName() const override { return "PartAttributeJudgeTable"; }
};

}  // namespace Halvex::Tools
