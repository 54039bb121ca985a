/*
 * Writes a ZIP archive in order into a ReplacementFile: a local header and data for each entry,
 * then the central directory and its end records. Each entry is kept in entries_ with the offset
 * where it starts, and Finish turns that list into the directory, so Finish comes last. File data
 * arrives whole through AddFile or in pieces through BeginFile, AppendFile and EndFile. The pieces
 * share crypto_, streamedBytes_ and the last element of entries_, so no other entry may be added
 * between those three calls.
 */
#include "application/files/zip/ZipWriter.h"

#include "halvex/application/files/Zip.h"

#include "application/files/zip/ZipFormat.h"

namespace Halvex::Application::Detail {

using namespace ZipFormat;

std::string Zip64Needed(const std::string& what) {
  return "The archive needs Zip64 extensions, which were not asked for: " + what;
}

ZipWriter::ZipWriter(ReplacementFile& out, bool zip64, std::string password)
    : out_(out), zip64_(zip64), password_(std::move(password)), random_(std::random_device{}()) {}

// Guards the casts to 32 bits made when headers are written. Max32 itself is refused as well,
// because readers take that value in a 32-bit field as a sign that the real number is in a Zip64
// record.
void ZipWriter::CheckFits(uint64_t value, const std::string& what, const std::string& name) const {
  if (!zip64_ && value >= Max32) throw Zip::Zip64RequiredError(Zip64Needed(what + " of 4 GiB or more" + name));
}

namespace {

// The extended-timestamp field with the modification time only, as Info-ZIP writes it in the
// central directory (and, with the same layout, in the local header).
std::string TimestampExtra(const EntryStamp& stamp) {
  std::string field;
  if (!stamp.hasUnixTime) return field;
  Put16(field, ExtendedTimestampId);
  // The length counts one flag byte and four bytes of time, not the id and length themselves, so
  // the whole field takes 9 bytes.
  Put16(field, 5);
  field += static_cast<char>(ExtendedTimestampModified);
  Put32(field, static_cast<uint32_t>(stamp.unixTime));
  return field;
}

}  // namespace

// The length of the result depends only on the name, on whether the stamp has a Unix time and on
// zip64_, never on the CRC or sizes. EndFile relies on this when it writes a second header over
// the first.
std::string ZipWriter::LocalHeader(const Central& entry) const {
  const bool sizesLater = (entry.flags & FlagDataDescriptor) != 0;
  std::string header;
  Put32(header, LocalHeaderSignature);
  Put16(header, zip64_ ? VersionZip64 : VersionDeflate);
  Put16(header, entry.flags);
  Put16(header, entry.method);
  Put16(header, entry.stamp.time);
  Put16(header, entry.stamp.date);
  Put32(header, sizesLater ? 0 : entry.crc);
  if (zip64_) {
    Put32(header, Max32);
    Put32(header, Max32);
  } else {
    Put32(header, sizesLater ? 0 : static_cast<uint32_t>(entry.compressedSize));
    Put32(header, sizesLater ? 0 : static_cast<uint32_t>(entry.size));
  }
  const std::string timestamp = TimestampExtra(entry.stamp);
  Put16(header, static_cast<uint16_t>(entry.name.size()));
  // The Zip64 field takes 20 bytes: id and length of 2 each, then two 8-byte sizes. With a
  // timestamp the extra data comes to 29.
  Put16(header, static_cast<uint16_t>((zip64_ ? 20 : 0) + timestamp.size()));
  header += entry.name;
  if (zip64_) {
    Put16(header, Zip64ExtraId);
    Put16(header, 16);
    // The uncompressed size comes first here, the reverse of the order of the 32-bit fields above.
    Put64(header, sizesLater ? 0 : entry.size);
    Put64(header, sizesLater ? 0 : entry.compressedSize);
  }
  header += timestamp;
  return header;
}

// Starts the cipher afresh for one entry and returns its encrypted header. The header must be
// encrypted before the data, since crypto_ carries its key state from these bytes into those that
// follow. The last byte is the check value by which a reader can tell a wrong password early.
std::string ZipWriter::EncryptionHeader(uint8_t check) {
  std::string header(ZipCrypto::HeaderSize, '\0');
  for (size_t i = 0; i + 1 < header.size(); ++i) header[i] = static_cast<char>(random_() & 0xFF);
  header.back() = static_cast<char>(check);
  crypto_ = ZipCrypto(password_);
  crypto_.Encrypt(reinterpret_cast<uint8_t*>(header.data()), header.size());
  return header;
}

void ZipWriter::AddDirectory(const std::string& name, EntryStamp stamp) {
  // A directory has no data, so CRC and sizes are zero and the encryption flag stays off even when
  // there is a password.
  Central entry{name, stamp, FlagUtf8, MethodStored, 0, 0, 0, static_cast<uint64_t>(out_.Position()), true};
  CheckFits(entry.offset, "an archive", "");
  const std::string header = LocalHeader(entry);
  out_.Write(header.data(), header.size());
  entries_.push_back(std::move(entry));
}

void ZipWriter::AddFile(const std::string& name, EntryStamp stamp, uint32_t crc, uint64_t size,
                        std::string& deflated) {
  const bool encrypted = !password_.empty();
  Central entry{name,
                stamp,
                static_cast<uint16_t>(FlagUtf8 | (encrypted ? FlagEncrypted : 0)),
                MethodDeflated,
                crc,
                deflated.size() + (encrypted ? ZipCrypto::HeaderSize : 0),
                size,
                static_cast<uint64_t>(out_.Position()),
                false};
  // All three checks precede the first write, so an entry refused here leaves nothing in the
  // output or in entries_.
  CheckFits(entry.offset, "an archive", "");
  CheckFits(entry.size, "an entry", ": " + name);
  CheckFits(entry.compressedSize, "an entry", ": " + name);
  const std::string header = LocalHeader(entry);
  out_.Write(header.data(), header.size());
  if (encrypted) {
    // The CRC is known already, so its top byte is the check: 0x12345678 gives 0x12.
    const std::string check = EncryptionHeader(static_cast<uint8_t>(crc >> 24));
    out_.Write(check.data(), check.size());
    crypto_.Encrypt(reinterpret_cast<uint8_t*>(deflated.data()), deflated.size());
  }
  out_.Write(deflated.data(), deflated.size());
  entries_.push_back(std::move(entry));
}

void ZipWriter::BeginFile(const std::string& name, EntryStamp stamp) {
  const bool encrypted = !password_.empty();
  // With a password the check byte must precede the data, before its CRC is known: such an
  // entry carries a data descriptor and checks against the time instead (APPNOTE 6.1.6).
  // Without one the header is completed in place afterwards.
  const uint16_t flags = FlagUtf8 | (encrypted ? FlagEncrypted | FlagDataDescriptor : 0);
  Central entry{name, stamp, flags, MethodDeflated, 0, 0, 0, static_cast<uint64_t>(out_.Position()), false};
  CheckFits(entry.offset, "an archive", "");
  const std::string header = LocalHeader(entry);
  out_.Write(header.data(), header.size());
  streamedBytes_ = 0;
  if (encrypted) {
    // The high byte of the DOS time stands in for the CRC byte: 0x6A20 gives 0x6A.
    const std::string check = EncryptionHeader(static_cast<uint8_t>(stamp.time >> 8));
    out_.Write(check.data(), check.size());
    // The encryption header counts as part of the compressed size, as it does in AddFile.
    streamedBytes_ = check.size();
  }
  entries_.push_back(std::move(entry));
}

void ZipWriter::AppendFile(std::string& deflated) {
  if (!password_.empty()) crypto_.Encrypt(reinterpret_cast<uint8_t*>(deflated.data()), deflated.size());
  out_.Write(deflated.data(), deflated.size());
  streamedBytes_ += deflated.size();
  // Checking the running total at each piece stops an oversized entry early, and lets EndFile
  // narrow the compressed size without testing it again.
  CheckFits(streamedBytes_, "an entry", ": " + entries_.back().name);
}

void ZipWriter::EndFile(uint32_t crc, uint64_t size) {
  Central& entry = entries_.back();
  entry.crc = crc;
  entry.size = size;
  entry.compressedSize = streamedBytes_;
  CheckFits(entry.size, "an entry", ": " + entry.name);
  // With a descriptor the local header keeps its zeros, and the totals follow the data instead.
  if (entry.flags & FlagDataDescriptor) {
    std::string descriptor;
    Put32(descriptor, DataDescriptorSignature);
    Put32(descriptor, crc);
    if (zip64_) {
      Put64(descriptor, entry.compressedSize);
      Put64(descriptor, entry.size);
    } else {
      Put32(descriptor, static_cast<uint32_t>(entry.compressedSize));
      Put32(descriptor, static_cast<uint32_t>(entry.size));
    }
    out_.Write(descriptor.data(), descriptor.size());
    return;
  }
  const std::string header = LocalHeader(entry);
  // The completed header has the same length as the one BeginFile wrote, so it replaces exactly
  // those bytes and leaves the data after them alone.
  out_.Patch(static_cast<int64_t>(entry.offset), header.data(), header.size());
}

void ZipWriter::Finish() {
  // Tested before any directory record is written, because the count must fit the 16-bit fields of
  // the classic end record.
  if (!zip64_ && entries_.size() > MaxEntriesWithoutZip64)
    throw Zip::Zip64RequiredError(Zip64Needed("more than 65,535 entries"));
  const uint64_t directoryOffset = static_cast<uint64_t>(out_.Position());
  CheckFits(directoryOffset, "an archive", "");
  for (const Central& entry : entries_) {
    std::string header;
    Put32(header, CentralHeaderSignature);
    // Made by: Windows (NTFS) attributes, APPNOTE 6.3 (the UTF-8 flag). unzip reads the names
    // of an MS-DOS ("FAT") writer as code page 437 whatever the flag says.
    Put16(header, VersionMadeBy);
    Put16(header, zip64_ ? VersionZip64 : VersionDeflate);
    Put16(header, entry.flags);
    Put16(header, entry.method);
    Put16(header, entry.stamp.time);
    Put16(header, entry.stamp.date);
    Put32(header, entry.crc);
    Put32(header, zip64_ ? Max32 : static_cast<uint32_t>(entry.compressedSize));
    Put32(header, zip64_ ? Max32 : static_cast<uint32_t>(entry.size));
    const std::string timestamp = TimestampExtra(entry.stamp);
    Put16(header, static_cast<uint16_t>(entry.name.size()));
    Put16(header, static_cast<uint16_t>((zip64_ ? 28 : 0) + timestamp.size()));
    Put16(header, 0);  // comment
    Put16(header, 0);  // disk
    Put16(header, 0);  // internal attributes
    // DOS attribute bits: 0x10 marks a directory, 0x20 an ordinary file with the archive bit.
    Put32(header, entry.directory ? 0x10 : 0x20);
    Put32(header, zip64_ ? Max32 : static_cast<uint32_t>(entry.offset));
    header += entry.name;
    if (zip64_) {
      Put16(header, Zip64ExtraId);
      // Three 8-byte values, one more than in the local header because the offset is included;
      // with id and length that makes the 28 counted above.
      Put16(header, 24);
      Put64(header, entry.size);
      Put64(header, entry.compressedSize);
      Put64(header, entry.offset);
    }
    header += timestamp;
    out_.Write(header.data(), header.size());
  }
  const uint64_t directoryEnd = static_cast<uint64_t>(out_.Position());
  const uint64_t directorySize = directoryEnd - directoryOffset;
  // The directory's size cannot exceed its end position, so this check covers directorySize too.
  CheckFits(directoryEnd, "an archive", "");

  std::string end;
  if (zip64_) {
    Put32(end, Zip64EndSignature);
    // The record's size field leaves out the signature (4 bytes) and itself (8 bytes).
    Put64(end, Zip64EndSize - 12);
    Put16(end, VersionZip64);
    Put16(end, VersionZip64);
    Put32(end, 0);
    Put32(end, 0);
    Put64(end, entries_.size());
    Put64(end, entries_.size());
    Put64(end, directorySize);
    Put64(end, directoryOffset);
    Put32(end, Zip64LocatorSignature);
    Put32(end, 0);
    // The Zip64 end record starts where the directory ends, so directoryEnd is its offset. The
    // locator must come right before the classic record, where readers look for it.
    Put64(end, directoryEnd);
    Put32(end, 1);
  }
  // With Zip64 the classic record points readers to the Zip64 one.
  const uint16_t count = zip64_ ? Max16 : static_cast<uint16_t>(entries_.size());
  Put32(end, EndSignature);
  Put16(end, 0);
  Put16(end, 0);
  Put16(end, count);
  Put16(end, count);
  Put32(end, zip64_ ? Max32 : static_cast<uint32_t>(directorySize));
  Put32(end, zip64_ ? Max32 : static_cast<uint32_t>(directoryOffset));
  Put16(end, 0);
  out_.Write(end.data(), end.size());
}

}  // namespace Halvex::Application::Detail
