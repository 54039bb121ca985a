#pragma once
// Reads ZIP archives: the central directory (with Zip64 records) and each entry's data,
// stored or deflated, with ZipCrypto when encrypted; checksums and sizes are verified.

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Halvex::Application::Detail {

struct ArchiveEntry {
  std::string storedName;  // the name's bytes as stored
  uint16_t flags = 0;
  uint16_t method = 0;
  uint32_t crc = 0;
  uint64_t compressedSize = 0;
  uint64_t size = 0;
  uint64_t localOffset = 0;
  bool directory = false;
  bool madeOnUnix = false;  // the creator's host system (version made by) is Unix
  uint16_t dosTime = 0;
  uint16_t dosDate = 0;
  std::optional<int64_t> unixTime;     // the extended timestamp's modification time (UTC)
  std::optional<std::string> unicodeName;  // Info-ZIP Unicode path whose CRC fits the stored name
};

class ZipReader {
 public:
  // Raises Zip::Error when the file cannot be opened or is not a readable archive.
  explicit ZipReader(const std::string& path);

  const std::vector<ArchiveEntry>& Entries() const { return entries_; }

  // Hands the entry's data to `sink` block by block. `name` is used in the errors: a missing
  // or wrong password (Zip::PasswordError), damaged data, an unknown method (Zip::Error).
  // The checksum and size are verified after the last block: a mismatch raises then, and the
  // caller discards what it was given.
  void Extract(const ArchiveEntry& entry, const std::string& name, const std::string& password,
               const std::function<void(const uint8_t* data, size_t size)>& sink);

 private:
  void ReadAt(uint64_t offset, void* buffer, size_t size);
  void ReadDirectory();

  std::string path_;
  std::ifstream file_;
  uint64_t fileSize_ = 0;
  std::vector<ArchiveEntry> entries_;
  // Kept between entries: fresh megabyte buffers per entry cost more than small entries.
  std::vector<uint8_t> input_;
  std::vector<uint8_t> output_;
};

}  // namespace Halvex::Application::Detail
