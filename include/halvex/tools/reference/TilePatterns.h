#pragma once
// Tile pattern definitions for floor and wall tiling.
// The library keeps the file's content as it was read and writes it back unchanged.

#include <string_view>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class TilePatterns : public OpaqueDocument<TilePatterns> {
 public:
  std::string_view RootElementName() const override { return "TilePatterns"; }
};

}  // namespace Halvex::Tools
