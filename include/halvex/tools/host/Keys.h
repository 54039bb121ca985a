#pragma once
// Modifier key flags as the window system reports the held modifiers (combinable).

#include <cstdint>

namespace Halvex::Tools {

enum class Keys : uint32_t {
  None = 0,
  Shift = 0x10000,
  Control = 0x20000,
  Alt = 0x40000,
};

constexpr Keys operator|(Keys a, Keys b) { return static_cast<Keys>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b)); }
constexpr Keys operator&(Keys a, Keys b) { return static_cast<Keys>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b)); }

}  // namespace Halvex::Tools
