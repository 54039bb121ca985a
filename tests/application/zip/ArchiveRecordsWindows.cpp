/*
 * Reads and writes ZIP records byte by byte, so archives can be checked and crafted without a ZIP
 * library. Listing goes backwards through the format: from the end record to the central
 * directory, and from each central header to its local header. Crafting goes forwards, collecting
 * the central directory while the local records are written and appending it after them. Both rest
 * on the same little-endian helpers.
 */
#include "application/zip/ArchiveRecords.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>

#include "support/TempDir.h"

namespace Halvex::Application::ZipTesting {
namespace {

// Builds the number from the highest byte down, so the bytes 34 12 give 0x1234. It holds at most
// four bytes, and at() throws when a read runs past the data.
uint32_t Little(const std::string& data, size_t at, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(data.at(at + i));
  return value;
}
uint64_t Little64(const std::string& data, size_t at) {
  return Little(data, at, 4) | (static_cast<uint64_t>(Little(data, at + 4, 4)) << 32);
}

// The Zip64 extended information field (tag 1) of an extra field, or npos.
size_t Zip64Field(const std::string& data, size_t extra, size_t length) {
  // Steps from field to field: each has a 2-byte tag, a 2-byte size and then its data, so a field
  // of size 8 moves on by 12. The result points at the tag, with the data 4 bytes further on.
  for (size_t i = extra; i + 4 <= extra + length; i += 4 + Little(data, i + 2, 2))
    if (Little(data, i, 2) == 1) return i;
  return std::string::npos;
}

// Writes the lowest byte first, the reverse of Little.
void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The CRC-32 that ZIP headers require, with a table built on the first call. Empty data gives 0,
// since the start value and the final inversion cancel out.
uint32_t Crc32(const std::string& data) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : data) crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

}  // namespace

// The central directory as a reader finds it from the end record; for each entry its flags,
// whether its local and central headers carry a Zip64 field, and its name's bytes.
Listing ListEntries(const std::string& archive) {
  Listing listing;
  const std::string data = Halvex::Testing::ReadFile(archive);
  // Searches from the back because the end record closes the archive; its fixed part is 22 bytes
  // long.
  const size_t end = data.rfind("PK\x05\x06");
  if (end == std::string::npos || end + 22 > data.size()) {
    ADD_FAILURE() << "no end record in " << archive;
    return listing;
  }
  listing.zip64End = data.find("PK\x06\x06") != std::string::npos;
  uint64_t count = Little(data, end + 10, 2);
  uint64_t offset = Little(data, end + 16, 4);
  // The 20-byte Zip64 locator stands right before the end record and gives the position of the
  // Zip64 end record, whose 64-bit count and offset replace the short ones.
  if (listing.zip64End && end >= 20 && Little(data, end - 20, 4) == 0x07064b50) {
    const size_t zip64End = static_cast<size_t>(Little64(data, end - 20 + 8));
    count = Little64(data, zip64End + 32);
    offset = Little64(data, zip64End + 48);
  }
  size_t at = static_cast<size_t>(offset);
  for (uint64_t i = 0; i < count; ++i) {
    // Checks the 46-byte fixed part and the signature before reading on, so a wrong offset or
    // count ends as a test failure.
    if (at + 46 > data.size() || Little(data, at, 4) != 0x02014b50) {
      ADD_FAILURE() << "central header " << i << " missing in " << archive;
      return listing;
    }
    ListedEntry entry;
    entry.flags = Little(data, at + 8, 2);
    const size_t nameLength = Little(data, at + 28, 2);
    const size_t extraLength = Little(data, at + 30, 2);
    const size_t commentLength = Little(data, at + 32, 2);
    entry.name = data.substr(at + 46, nameLength);
    const size_t zip64 = Zip64Field(data, at + 46 + nameLength, extraLength);
    entry.zip64Central = zip64 != std::string::npos;
    // The local header's offset is in the Zip64 field after the sizes that overflowed.
    uint64_t local = Little(data, at + 42, 4);
    if (local == 0xFFFFFFFFu && entry.zip64Central) {
      // Skips the tag and size, then 8 bytes for each size that overflowed; with both, the offset
      // is at zip64 + 20.
      size_t field = zip64 + 4;
      if (Little(data, at + 24, 4) == 0xFFFFFFFFu) field += 8;
      if (Little(data, at + 20, 4) == 0xFFFFFFFFu) field += 8;
      local = Little64(data, field);
    }
    const size_t localAt = static_cast<size_t>(local);
    // The local header has its own name and extra lengths, so its extra field is found from those,
    // after 30 fixed bytes and the name.
    entry.zip64Local = Zip64Field(data, localAt + 30 + Little(data, localAt + 26, 2), Little(data, localAt + 28, 2)) !=
                       std::string::npos;
    listing.entries.push_back(entry);
    at += 46 + nameLength + extraLength + commentLength;
  }
  // Reached only when every counted header was found.
  listing.ok = true;
  return listing;
}

// Stored entries, made by Unix (so the mode in the external attributes counts).
void CraftArchive(const std::string& archive, const std::vector<std::string>& names,
                  const std::string& symlinkEntry) {
  struct Entry {
    std::string name, data;
    uint32_t mode;
  };
  // The modes are octal: 0100644 is a regular file and 0120777 a symbolic link, whose data is its
  // target.
  std::vector<Entry> entries{{"good.txt", "good", 0100644}};
  for (const std::string& name : names)
    entries.push_back(name == symlinkEntry ? Entry{name, "../outside", 0120777} : Entry{name, "x", 0100644});
  std::string out;
  std::string central;
  for (const Entry& entry : entries) {
    // Taken before the local header is added, as the central header must point at its start.
    // "good.txt" is at 0 and takes 30 + 8 + 4 = 42 bytes, so the next entry is at 42.
    const uint32_t offset = static_cast<uint32_t>(out.size());
    const uint32_t crc = Crc32(entry.data);
    Put(out, 0x04034b50, 4);
    Put(out, 10, 2);  // version needed
    Put(out, 0, 2);   // flags
    Put(out, 0, 2);   // stored
    Put(out, 0, 4);   // time and date
    Put(out, crc, 4);
    // Compressed and uncompressed size are equal because the data is stored as it is.
    Put(out, static_cast<uint32_t>(entry.data.size()), 4);
    Put(out, static_cast<uint32_t>(entry.data.size()), 4);
    Put(out, static_cast<uint32_t>(entry.name.size()), 2);
    Put(out, 0, 2);
    out += entry.name + entry.data;

    Put(central, 0x02014b50, 4);
    Put(central, (3 << 8) | 20, 2);  // made by Unix
    Put(central, 10, 2);
    Put(central, 0, 2);
    Put(central, 0, 2);
    Put(central, 0, 4);
    Put(central, crc, 4);
    Put(central, static_cast<uint32_t>(entry.data.size()), 4);
    Put(central, static_cast<uint32_t>(entry.data.size()), 4);
    Put(central, static_cast<uint32_t>(entry.name.size()), 2);
    Put(central, 0, 2);  // extra
    Put(central, 0, 2);  // comment
    Put(central, 0, 2);  // disk
    Put(central, 0, 2);  // internal attributes
    // The Unix mode belongs in the upper 16 bits of the external attributes.
    Put(central, entry.mode << 16, 4);
    Put(central, offset, 4);
    central += entry.name;
  }
  // Must be read before the directory is appended, since the end record needs the directory's
  // start.
  const uint32_t centralOffset = static_cast<uint32_t>(out.size());
  out += central;
  Put(out, 0x06054b50, 4);
  Put(out, 0, 2);
  Put(out, 0, 2);
  Put(out, static_cast<uint32_t>(entries.size()), 2);
  Put(out, static_cast<uint32_t>(entries.size()), 2);
  Put(out, static_cast<uint32_t>(central.size()), 4);
  Put(out, centralOffset, 4);
  Put(out, 0, 2);
  // Binary mode keeps Windows from expanding newline bytes, which would shift the offsets.
  std::ofstream(archive, std::ios::binary | std::ios::trunc) << out;
}

}  // namespace Halvex::Application::ZipTesting
