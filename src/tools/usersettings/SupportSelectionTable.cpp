/*
 * Accepts a workbook by checking the structure of its ZIP container and keeps the names of its
 * entries; no entry is decompressed. Load reads the file and hands the bytes to LoadBytes, which
 * has ReadCentralDirectory locate the end record, walk the directory and check each entry against
 * its local header. Only when all of that succeeds are entryNames_ and loaded_ set, so a failed
 * load leaves the earlier state. WorksheetNames then filters the stored names.
 */
#include "halvex/tools/usersettings/SupportSelectionTable.h"

#include <algorithm>
#include <system_error>

#include "halvex/os/FileSystem.h"

namespace Halvex::Tools {

namespace {

constexpr uint32_t kLocalHeaderSignature = 0x04034b50;
constexpr uint32_t kCentralHeaderSignature = 0x02014b50;
constexpr uint32_t kEndSignature = 0x06054b50;
constexpr size_t kLocalHeaderSize = 30;
constexpr size_t kCentralHeaderSize = 46;
constexpr size_t kEndRecordSize = 22;

// Low byte first, with no bounds check: the caller must know that at + 1 lies inside bytes. The
// casts to unsigned char keep bytes from 0x80 up from being sign-extended.
uint16_t Read16(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                               (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

uint32_t Read32(std::string_view bytes, size_t at) {
  return uint32_t{Read16(bytes, at)} | (uint32_t{Read16(bytes, at + 2)} << 16);
}

// The position of the end-of-central-directory record whose comment reaches exactly to the
// end of the file; npos when there is none.
size_t FindEndRecord(std::string_view bytes) {
  if (bytes.size() < kEndRecordSize) return std::string_view::npos;
  const size_t last = bytes.size() - kEndRecordSize;
  const size_t first = last > 0xFFFF ? last - 0xFFFF : 0;
  // Walks backwards from the last place a record fits, at most 0xFFFF bytes because the comment
  // length has 16 bits. In a 100-byte file the search starts at 78; a record at 68 matches if its
  // comment length is 10, as 68 + 22 + 10 = 100.
  for (size_t at = last + 1; at-- > first;) {
    if (Read32(bytes, at) == kEndSignature && at + kEndRecordSize + Read16(bytes, at + 20) == bytes.size())
      return at;
  }
  return std::string_view::npos;
}

// The entry names of a whole, single-disk ZIP archive; false for anything else. Archives
// that need Zip64 records are not accepted (workbooks are far below their limits).
bool ReadCentralDirectory(std::string_view bytes, std::vector<std::string>& names) {
  if (bytes.size() < kLocalHeaderSize || Read32(bytes, 0) != kLocalHeaderSignature) return false;
  const size_t end = FindEndRecord(bytes);
  if (end == std::string_view::npos) return false;
  const uint16_t disk = Read16(bytes, end + 4);
  const uint16_t directoryDisk = Read16(bytes, end + 6);
  const uint16_t entriesOnDisk = Read16(bytes, end + 8);
  const uint16_t entries = Read16(bytes, end + 10);
  const uint32_t directorySize = Read32(bytes, end + 12);
  const uint32_t directoryOffset = Read32(bytes, end + 16);
  if (disk != 0 || directoryDisk != 0 || entriesOnDisk != entries) return false;
  if (entries == 0xFFFF || directorySize == 0xFFFFFFFF || directoryOffset == 0xFFFFFFFF) return false;
  // Added in 64 bits so that large offsets cannot wrap round and pass the test.
  if (uint64_t{directoryOffset} + directorySize > end) return false;

  std::vector<std::string> found;
  size_t at = directoryOffset;
  const size_t directoryEnd = size_t{directoryOffset} + directorySize;
  for (uint32_t i = 0; i < entries; ++i) {
    if (at + kCentralHeaderSize > directoryEnd || Read32(bytes, at) != kCentralHeaderSignature) return false;
    const size_t nameLength = Read16(bytes, at + 28);
    const size_t extraLength = Read16(bytes, at + 30);
    const size_t commentLength = Read16(bytes, at + 32);
    const uint32_t compressedSize = Read32(bytes, at + 20);
    const uint32_t localOffset = Read32(bytes, at + 42);
    const size_t next = at + kCentralHeaderSize + nameLength + extraLength + commentLength;
    if (next > directoryEnd) return false;
    // The entry's local header and its data must lie before the central directory.
    if (uint64_t{localOffset} + kLocalHeaderSize > directoryOffset ||
        Read32(bytes, localOffset) != kLocalHeaderSignature)
      return false;
    // The name and extra lengths come from the local header, since its extra field may differ in
    // length from the one in the directory.
    const size_t localData = size_t{localOffset} + kLocalHeaderSize + Read16(bytes, localOffset + 26) +
                             Read16(bytes, localOffset + 28);
    if (uint64_t{localData} + compressedSize > directoryOffset) return false;
    found.emplace_back(bytes.substr(at + kCentralHeaderSize, nameLength));
    at = next;
  }
  // The entries must fill the directory exactly. Two entries with names of 19 and 15 bytes and
  // nothing else take 65 + 61 = 126 bytes, so any other directorySize is refused.
  if (at != directoryEnd) return false;
  names = std::move(found);
  return true;
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool SupportSelectionTable::Load(const std::string& path) {
  std::string bytes;
  try {
    if (!OS::ReadFileIfPresent(path, bytes)) return false;
  } catch (const std::system_error&) {
    return false;
  }
  return LoadBytes(bytes);
}

bool SupportSelectionTable::LoadBytes(std::string_view bytes) {
  std::vector<std::string> names;
  if (!ReadCentralDirectory(bytes, names)) return false;
  // Both names must match exactly, including case; other ZIP archives stop here.
  if (!Contains(names, "[Content_Types].xml") || !Contains(names, "xl/workbook.xml")) return false;
  entryNames_ = std::move(names);
  loaded_ = true;
  return true;
}

// Returns full entry names in directory order. "xl/worksheets/sheet1.xml" is kept, while
// "xl/worksheets/_rels/sheet1.xml.rels" falls out because of its further slash.
std::vector<std::string> SupportSelectionTable::WorksheetNames() const {
  static constexpr std::string_view prefix = "xl/worksheets/";
  std::vector<std::string> sheets;
  for (const std::string& name : entryNames_) {
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
        name.find('/', prefix.size()) == std::string::npos && name.ends_with(".xml"))
      sheets.push_back(name);
  }
  return sheets;
}

}  // namespace Halvex::Tools
