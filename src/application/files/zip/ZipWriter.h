#pragma once
// Writes the records of a ZIP archive: every entry's name in UTF-8 with the UTF-8 flag,
// deflated data, ZipCrypto when a password is given, and Zip64 records on every entry when
// asked for and never otherwise (what would need them raises Zip::Zip64RequiredError).

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "application/files/ReplacementFile.h"
#include "application/files/zip/ZipCrypto.h"

namespace Halvex::Application::Detail {

// The text of Zip::Zip64RequiredError for what needs the records.
std::string Zip64Needed(const std::string& what);

// An entry's modification time: the DOS date and time fields hold the local wall-clock time
// (what every reader takes them for), the extended-timestamp field the moment itself.
struct EntryStamp {
  uint16_t time = 0;
  uint16_t date = 0x21;  // 1980-01-01
  bool hasUnixTime = false;
  int32_t unixTime = 0;  // seconds since 1970-01-01 UTC
};

class ZipWriter {
 public:
  ZipWriter(ReplacementFile& out, bool zip64, std::string password);

  void AddDirectory(const std::string& name, EntryStamp stamp);
  // An entry whose data is deflated already: `deflated` is raw deflate data of `size`
  // bytes with CRC-32 `crc`; it is encrypted in place when there is a password.
  void AddFile(const std::string& name, EntryStamp stamp, uint32_t crc, uint64_t size, std::string& deflated);

  // An entry written as its data comes: BeginFile, AppendFile for each piece of raw deflate
  // data (encrypted in place with a password), EndFile with the totals.
  void BeginFile(const std::string& name, EntryStamp stamp);
  void AppendFile(std::string& deflated);
  void EndFile(uint32_t crc, uint64_t size);

  // The central directory and its end records.
  void Finish();

 private:
  struct Central {
    std::string name;
    EntryStamp stamp;
    uint16_t flags;
    uint16_t method;
    uint32_t crc;
    uint64_t compressedSize;
    uint64_t size;
    uint64_t offset;
    bool directory;
  };

  std::string LocalHeader(const Central& entry) const;
  std::string EncryptionHeader(uint8_t check);
  void CheckFits(uint64_t value, const std::string& what, const std::string& name) const;

  ReplacementFile& out_;
  bool zip64_;
  std::string password_;
  std::vector<Central> entries_;
  std::mt19937 random_;
  // The entry BeginFile opened.
  ZipCrypto crypto_{""};
  uint64_t streamedBytes_ = 0;
};

}  // namespace Halvex::Application::Detail
