#include "halvex/math/GUID.h"

#include <array>
#include <cstddef>

#include "math/random/SecureRandom.h"

namespace Halvex::Math {

std::string GUID::NewID() {
  std::array<std::byte, 16> bytes{};
  Detail::FillSecureRandom(bytes);
  // Version 4 in the high nibble of byte 6, variant 10xx in the top bits of byte 8.
  bytes[6] = (bytes[6] & std::byte{0x0F}) | std::byte{0x40};
  bytes[8] = (bytes[8] & std::byte{0x3F}) | std::byte{0x80};

  static constexpr char digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    const auto value = std::to_integer<unsigned>(bytes[i]);
    text.push_back(digits[value >> 4]);
    text.push_back(digits[value & 0xF]);
  }
  return text;
}

}  // namespace Halvex::Math
