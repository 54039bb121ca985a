#pragma once
// Traditional PKWARE encryption ("ZipCrypto", APPNOTE 6.1): three keys driven by CRC-32,
// a 12-byte header before each entry's data whose last byte checks the password.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Halvex::Application::Detail {

class ZipCrypto {
 public:
  static constexpr size_t HeaderSize = 12;

  explicit ZipCrypto(std::string_view password);

  void Encrypt(uint8_t* data, size_t size);
  void Decrypt(uint8_t* data, size_t size);

 private:
  uint8_t KeyByte() const {
    const uint32_t temp = (key2_ | 2) & 0xFFFF;
    return static_cast<uint8_t>((temp * (temp ^ 1)) >> 8);
  }
  void Update(uint8_t plain);

  uint32_t key0_ = 0x12345678;
  uint32_t key1_ = 0x23456789;
  uint32_t key2_ = 0x34567890;
};

}  // namespace Halvex::Application::Detail
