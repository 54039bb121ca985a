#pragma once
// One entry of a window's gesture configuration: which gestures of an identifier are wanted
// and which are blocked (Win32 GID_ and GC_ numbering).

#include <cstdint>

namespace Halvex::Tools {

struct GestureConfig {
  uint32_t Id = 0;
  uint32_t Want = 0;
  uint32_t Block = 0;
  friend bool operator==(const GestureConfig&, const GestureConfig&) = default;
};

}  // namespace Halvex::Tools
