#pragma once
// A 32-bit ARGB colour, stored as the value 0xAARRGGBB.

#include <cstdint>

namespace Halvex::Tools {

struct Color {
  uint32_t Argb = 0;

  // The colour of alpha a (0 transparent, 255 opaque), red r, green g and blue b.
  static constexpr Color FromArgb(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
    // Each channel is widened before shifting, as a uint8_t would promote to signed int, which 255
    // << 24 overflows. FromRgb(1, 2, 3) gives 0xFF010203.
    return Color{(uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | uint32_t{b}};
  }
  // The opaque colour (alpha 255) of red r, green g and blue b.
  static constexpr Color FromRgb(uint8_t r, uint8_t g, uint8_t b) { return FromArgb(255, r, g, b); }
  // The colour whose value is argb (0xAARRGGBB), taken as it is.
  static constexpr Color FromArgb(uint32_t argb) { return Color{argb}; }

  // The alpha byte: 0 transparent, 255 opaque.
  constexpr uint8_t A() const { return static_cast<uint8_t>(Argb >> 24); }
  // The red byte.
  constexpr uint8_t R() const { return static_cast<uint8_t>(Argb >> 16); }
  // The green byte.
  constexpr uint8_t G() const { return static_cast<uint8_t>(Argb >> 8); }
  // The blue byte.
  constexpr uint8_t B() const { return static_cast<uint8_t>(Argb); }
  // The value 0xAARRGGBB, the same as Argb.
  constexpr uint32_t ToArgb() const { return Argb; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace Halvex::Tools
