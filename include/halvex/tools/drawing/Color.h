/*
 * Packs four 8-bit channels into one integer and takes them apart again by shifting, so copying or
 * comparing a colour handles a single number.
 */
#pragma once
// A 32-bit ARGB colour, stored as the value 0xAARRGGBB.

#include <cstdint>

namespace Halvex::Tools {

struct Color {
  uint32_t Argb = 0;

  static constexpr Color FromArgb(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
    // Each channel is widened before shifting, as a uint8_t would promote to signed int, which 255
    // << 24 overflows. FromRgb(1, 2, 3) gives 0xFF010203.
    return Color{(uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | uint32_t{b}};
  }
  static constexpr Color FromRgb(uint8_t r, uint8_t g, uint8_t b) { return FromArgb(255, r, g, b); }
  static constexpr Color FromArgb(uint32_t argb) { return Color{argb}; }

  constexpr uint8_t A() const { return static_cast<uint8_t>(Argb >> 24); }
  constexpr uint8_t R() const { return static_cast<uint8_t>(Argb >> 16); }
  constexpr uint8_t G() const { return static_cast<uint8_t>(Argb >> 8); }
  constexpr uint8_t B() const { return static_cast<uint8_t>(Argb); }
  constexpr uint32_t ToArgb() const { return Argb; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace Halvex::Tools
