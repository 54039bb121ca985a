#pragma once
// Formats of the route information texts.
// The library keeps the file's content as it was read and writes it back unchanged.

#include <string_view>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class RouteInfomationFormats : public OpaqueDocument<RouteInfomationFormats> {
 public:
  std::string_view RootElementName() const override { return "RouteInfomationFormats"; }
};

}  // namespace Halvex::Tools
