#pragma once
// The mapping of entity types onto the classes of one IFC schema version.
// The library keeps the file's content as it was read and writes it back unchanged.

#include <string_view>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class IfcEntityInfos : public OpaqueDocument<IfcEntityInfos> {
 public:
  std::string_view RootElementName() const override { return "IfcEntityInfos"; }
};

}  // namespace Halvex::Tools
