#pragma once
// Mouse button flags as the window system reports them (combinable).

#include <cstdint>

namespace Halvex::Tools {

enum class MouseButtons : uint32_t {
  None = 0,
  Left = 0x100000,
  Right = 0x200000,
  Middle = 0x400000,
  XButton1 = 0x800000,
  XButton2 = 0x1000000,
};

constexpr MouseButtons operator|(MouseButtons a, MouseButtons b) {
  return static_cast<MouseButtons>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr MouseButtons operator&(MouseButtons a, MouseButtons b) {
  return static_cast<MouseButtons>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}

}  // namespace Halvex::Tools
