/*
 * Fixed signatures, record sizes, flag bits and field ids of ZIP records, with helpers that append
 * integers to a string or read them from raw bytes, lowest byte first. Records are handled byte by
 * byte, so neither struct padding nor the machine's byte order affects the result. The Get
 * functions check no bounds: the caller must have 2, 4 or 8 readable bytes at the pointer.
 */
#pragma once
// Record layouts of the ZIP format (PKWARE APPNOTE) shared by the writer and the reader.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Halvex::Application::Detail::ZipFormat {

constexpr uint32_t LocalHeaderSignature = 0x04034b50;
constexpr uint32_t CentralHeaderSignature = 0x02014b50;
constexpr uint32_t DataDescriptorSignature = 0x08074b50;
constexpr uint32_t EndSignature = 0x06054b50;
constexpr uint32_t Zip64EndSignature = 0x06064b50;
constexpr uint32_t Zip64LocatorSignature = 0x07064b50;

constexpr size_t LocalHeaderSize = 30;
constexpr size_t CentralHeaderSize = 46;
constexpr size_t EndSize = 22;
constexpr size_t Zip64EndSize = 56;
constexpr size_t Zip64LocatorSize = 20;

constexpr uint16_t FlagEncrypted = 0x0001;
constexpr uint16_t FlagDataDescriptor = 0x0008;
constexpr uint16_t FlagStrongEncryption = 0x0040;
constexpr uint16_t FlagUtf8 = 0x0800;

constexpr uint16_t MethodStored = 0;
constexpr uint16_t MethodDeflated = 8;

constexpr uint16_t Zip64ExtraId = 0x0001;
// Info-ZIP's extended timestamp (modification time in Unix seconds, UTC) and Unicode path
// (the UTF-8 name, with the CRC-32 of the stored name it stands for).
constexpr uint16_t ExtendedTimestampId = 0x5455;
constexpr uint8_t ExtendedTimestampModified = 0x01;
constexpr uint16_t UnicodePathId = 0x7075;
constexpr uint16_t VersionDeflate = 20;
constexpr uint16_t VersionZip64 = 45;
// The high byte is the host, the low byte the version. ZipReader compares the high byte with
// HostUnix, and here it is 10, so madeOnUnix stays false.
constexpr uint16_t VersionMadeBy = (10 << 8) | 63;
constexpr uint8_t HostUnix = 3;

// In a 32-bit directory field this value is a marker: the reader then takes the real one from the
// Zip64 extra field.
constexpr uint32_t Max32 = 0xFFFFFFFF;
constexpr uint16_t Max16 = 0xFFFF;
constexpr uint64_t MaxEntriesWithoutZip64 = 65535;

inline void Put16(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}
inline void Put32(std::string& out, uint32_t v) {
  // 0x04034b50 is appended as 50 4B 03 04.
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
inline void Put64(std::string& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
inline uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t Get32(const uint8_t* p) {
  // Each byte is widened before shifting, as a promoted int would overflow for a top byte of 0x80
  // or more.
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
inline uint64_t Get64(const uint8_t* p) { return uint64_t{Get32(p)} | (uint64_t{Get32(p + 4)} << 32); }

}  // namespace Halvex::Application::Detail::ZipFormat
