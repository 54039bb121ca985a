// Zip::ListEntries and Zip::TestEntries: an archive's central directory, and every entry's
// data read back and checked against its size and CRC-32, without writing a file.

#include "application/files/zip/EntryNames.h"
#include "application/files/zip/ZipFormat.h"
#include "application/files/zip/ZipProgress.h"
#include "application/files/zip/ZipReader.h"
#include "halvex/application/files/Zip.h"

namespace Halvex::Application {
namespace {

using namespace Detail;

Zip::EntryInfo Describe(const ArchiveEntry& entry) {
  Zip::EntryInfo info;
  info.Name = DecodeEntryName(entry.storedName, (entry.flags & ZipFormat::FlagUtf8) != 0);
  info.Directory = entry.directory;
  info.Encrypted = (entry.flags & ZipFormat::FlagEncrypted) != 0;
  info.Size = entry.size;
  info.CompressedSize = entry.compressedSize;
  info.Crc32 = entry.crc;
  return info;
}

}  // namespace

std::vector<Zip::EntryInfo> Zip::ListEntries(const std::string& zipFileName) {
  const ZipReader reader(zipFileName);
  std::vector<EntryInfo> entries;
  entries.reserve(reader.Entries().size());
  for (const ArchiveEntry& entry : reader.Entries()) entries.push_back(Describe(entry));
  return entries;
}

std::vector<Zip::EntryFailure> Zip::TestEntries(const std::string& zipFileName, const std::string& password,
                                                const std::string& progressMessage) {
  ZipReader reader(zipFileName);
  ZipProgress progress(progressMessage, 0, 100, false);
  std::vector<EntryFailure> failures;
  const int total = static_cast<int>(reader.Entries().size());
  for (int i = 0; i < total; ++i) {
    const ArchiveEntry& entry = reader.Entries()[static_cast<size_t>(i)];
    progress.BeforeEntry(i, total);
    if (entry.directory) continue;
    const std::string name = Describe(entry).Name;
    const auto size = static_cast<int64_t>(entry.size);
    int64_t read = 0;
    // The reader checks the size and the checksum after the last block and raises on a
    // mismatch; anything else the host's progress bar raises (a cancellation) goes through.
    try {
      reader.Extract(entry, name, password, [&](const uint8_t*, size_t length) {
        read += static_cast<int64_t>(length);
        progress.Block(read, size);
      });
    } catch (const Zip::Error& e) {
      failures.push_back({name, e.what()});
    }
  }
  return failures;
}

}  // namespace Halvex::Application
