/*
 * Encrypts and decrypts bytes in place with a key stream that first absorbs the password and then
 * each plain byte, so one object must see an entry's bytes in order from the first.
 */
#include "application/files/zip/ZipCrypto.h"

#include <zlib.h>

namespace Halvex::Application::Detail {
namespace {

const z_crc_t* const CrcTable = get_crc_table();

uint32_t CrcByte(uint32_t crc, uint8_t byte) { return CrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8); }

}  // namespace

ZipCrypto::ZipCrypto(std::string_view password) {
  for (char c : password) Update(static_cast<uint8_t>(c));
}

void ZipCrypto::Update(uint8_t plain) {
  key0_ = CrcByte(key0_, plain);
  key1_ = (key1_ + (key0_ & 0xFF)) * 134775813 + 1;
  key2_ = CrcByte(key2_, static_cast<uint8_t>(key1_ >> 24));
}

void ZipCrypto::Encrypt(uint8_t* data, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    const uint8_t plain = data[i];
    data[i] = plain ^ KeyByte();
    // The keys follow the plain byte, hence the copy taken before data[i] is overwritten.
    Update(plain);
  }
}

void ZipCrypto::Decrypt(uint8_t* data, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    const uint8_t plain = data[i] ^ KeyByte();
    data[i] = plain;
    Update(plain);
  }
}

}  // namespace Halvex::Application::Detail
