#pragma once

#include <cstdint>

namespace Halvex::Tools {

// Where a drop-down opens relative to its position.
enum class ToolStripDropDownDirection : int32_t {
  AboveLeft = 0,
  AboveRight = 1,
  BelowLeft = 2,
  BelowRight = 3,
  Left = 4,
  Right = 5,
  Default = 7,
};

}  // namespace Halvex::Tools
