#pragma once
// How route types connect to one another.
// The library keeps the file's content as it was read and writes it back unchanged.

#include <string_view>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class RouteConnectInfos : public OpaqueDocument<RouteConnectInfos> {
 public:
  std::string_view RootElementName() const override { return "RouteConnectInfos"; }
};

}  // namespace Halvex::Tools
