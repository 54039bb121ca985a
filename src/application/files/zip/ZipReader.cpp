/*
 * Opens an archive, finds the end record by scanning backwards, and turns the central directory
 * into a list of entries; entry data is read later, on request. Extraction goes from an entry's
 * local header through optional decryption and inflation to a sink, one block at a time, while the
 * CRC and byte count build up. File reads go through one bounds-checked function, so offsets taken
 * from the archive cannot lead outside the file. The open stream and the two block buffers are
 * shared by successive extractions, so a sink must not start another extraction on the same
 * reader.
 */
#include "application/files/zip/ZipReader.h"

#include <zlib.h>

#include <algorithm>
#include <memory>

#include "application/files/zip/ZipCrypto.h"
#include "application/files/zip/ZipFormat.h"
#include "halvex/application/files/Zip.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application::Detail {

using namespace ZipFormat;

namespace {

constexpr size_t BlockSize = size_t{1} << 20;
// The end record sits within its own size plus the longest comment from the end.
constexpr size_t EndSearch = EndSize + 0xFFFF;

// Owns one zlib stream and releases it on any exit, including an exception from the sink. Copying
// is disabled because two copies would end the same zlib state.
class Inflater {
 public:
  Inflater() {
    // Negative window bits select raw deflate, the form ZIP stores, without zlib's own header and
    // trailer. Any failed start is reported as std::bad_alloc.
    if (inflateInit2(&stream_, -MAX_WBITS) != Z_OK) throw std::bad_alloc();
  }
  ~Inflater() { inflateEnd(&stream_); }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
  z_stream& operator*() { return stream_; }

 private:
  z_stream stream_{};
};

}  // namespace

ZipReader::ZipReader(const std::string& path) : path_(path) {
  file_.open(OS::PathFromUtf8(path), std::ios::binary);
  if (!file_) throw Zip::Error("Cannot open the archive '" + path + "'");
  file_.seekg(0, std::ios::end);
  fileSize_ = static_cast<uint64_t>(file_.tellg());
  ReadDirectory();
}

void ZipReader::ReadAt(uint64_t offset, void* buffer, size_t size) {
  // Written as a subtraction because offset + size could wrap around. With a 100-byte file and
  // offset 90, a size of 20 exceeds the 10 bytes left and is refused.
  if (offset > fileSize_ || size > fileSize_ - offset)
    throw Zip::Error("The archive '" + path_ + "' is damaged: a record lies beyond its end");
  // Clears the state left by an earlier failed read, which would otherwise make the seek and read
  // fail too.
  file_.clear();
  file_.seekg(static_cast<std::streamoff>(offset));
  file_.read(static_cast<char*>(buffer), static_cast<std::streamsize>(size));
  if (!file_) throw Zip::Error("Cannot read the archive '" + path_ + "'");
}

void ZipReader::ReadDirectory() {
  const auto damaged = [&](const std::string& what) {
    return Zip::Error("The archive '" + path_ + "' is damaged or not a ZIP archive: " + what);
  };
  const size_t tailSize = static_cast<size_t>(std::min<uint64_t>(fileSize_, EndSearch));
  if (tailSize < EndSize) throw damaged("no end record");
  std::vector<uint8_t> tail(tailSize);
  const uint64_t tailStart = fileSize_ - tailSize;
  ReadAt(tailStart, tail.data(), tail.size());
  // Starts one past the last possible position because the loop decrements first. A 22-byte file
  // starts at 1 and tests position 0 only.
  size_t end = tailSize - EndSize + 1;
  do {
    --end;
    // The comment length must fit in what follows, which rejects many chance matches inside a
    // comment. In a 100-byte tail, a match at 70 may claim a comment of at most 8 bytes.
    if (Get32(&tail[end]) == EndSignature && end + EndSize + Get16(&tail[end + 20]) <= tailSize) break;
  } while (end > 0);
  if (Get32(&tail[end]) != EndSignature) throw damaged("no end record");

  uint64_t count = Get16(&tail[end + 10]);
  uint64_t directorySize = Get32(&tail[end + 12]);
  uint64_t directoryOffset = Get32(&tail[end + 16]);
  const uint64_t endOffset = tailStart + end;
  // The Zip64 locator would lie directly before the end record; without 20 bytes there, the
  // subtraction below would wrap.
  if (endOffset >= Zip64LocatorSize) {
    uint8_t locator[Zip64LocatorSize];
    ReadAt(endOffset - Zip64LocatorSize, locator, sizeof locator);
    if (Get32(locator) == Zip64LocatorSignature) {
      uint8_t record[Zip64EndSize];
      ReadAt(Get64(locator + 8), record, sizeof record);
      if (Get32(record) != Zip64EndSignature) throw damaged("bad Zip64 end record");
      // Once a locator is found, all three values come from the Zip64 record, whatever the end
      // record held.
      count = Get64(record + 32);
      directorySize = Get64(record + 40);
      directoryOffset = Get64(record + 48);
    }
  }
  // Each entry takes at least a fixed-size header, which bounds what is read.
  if (directorySize > fileSize_ || count > directorySize / CentralHeaderSize)
    throw damaged("bad central directory size");
  std::vector<uint8_t> directory(static_cast<size_t>(directorySize));
  ReadAt(directoryOffset, directory.data(), directory.size());

  size_t at = 0;
  entries_.reserve(static_cast<size_t>(count));
  for (uint64_t i = 0; i < count; ++i) {
    // The length check below keeps `at` within the directory, so this subtraction cannot wrap, and
    // 46 bytes are present for the fixed offsets that follow.
    if (directory.size() - at < CentralHeaderSize || Get32(&directory[at]) != CentralHeaderSignature)
      throw damaged("bad central directory entry");
    const uint8_t* h = &directory[at];
    const size_t nameLength = Get16(h + 28);
    const size_t extraLength = Get16(h + 30);
    const size_t commentLength = Get16(h + 32);
    if (directory.size() - at - CentralHeaderSize < nameLength + extraLength + commentLength)
      throw damaged("bad central directory entry");
    ArchiveEntry entry;
    entry.flags = Get16(h + 8);
    entry.method = Get16(h + 10);
    entry.crc = Get32(h + 16);
    entry.compressedSize = Get32(h + 20);
    entry.size = Get32(h + 24);
    entry.localOffset = Get32(h + 42);
    entry.madeOnUnix = (Get16(h + 4) >> 8) == HostUnix;
    entry.dosTime = Get16(h + 12);
    entry.dosDate = Get16(h + 14);
    const uint32_t attributes = Get32(h + 38);
    entry.storedName.assign(reinterpret_cast<const char*>(h + CentralHeaderSize), nameLength);

    // Zip64: the 64-bit values of the fields that hold their marker, in this order.
    const uint8_t* extra = h + CentralHeaderSize + nameLength;
    // A field whose length runs past the extra area ends the parsing without an error; what was
    // read before it is kept.
    for (size_t e = 0; e + 4 <= extraLength;) {
      const uint16_t id = Get16(extra + e);
      const size_t length = Get16(extra + e + 2);
      if (e + 4 + length > extraLength) break;
      if (id == Zip64ExtraId) {
        const uint8_t* field = extra + e + 4;
        size_t left = length;
        // Only fields holding the marker take up 8 bytes. If size is 500 and the other two are
        // Max32, the first 8 bytes are the compressed size and the next 8 the offset.
        for (uint64_t* value : {&entry.size, &entry.compressedSize, &entry.localOffset}) {
          if (*value != Max32) continue;
          if (left < 8) throw damaged("bad Zip64 field");
          *value = Get64(field);
          field += 8;
          left -= 8;
        }
      } else if (id == ExtendedTimestampId && length >= 5 && (extra[e + 4] & ExtendedTimestampModified)) {
        // Read as signed, so times before 1970 come out negative: 0xFFFFFFFF gives -1.
        entry.unixTime = static_cast<int32_t>(Get32(extra + e + 5));
      } else if (id == UnicodePathId && length > 5 && extra[e + 4] == 1) {
        // Honoured only for the name it was written for: a tool that renamed the entry
        // without updating the field leaves a CRC that no longer fits.
        const uint32_t nameCrc = Get32(extra + e + 5);
        const auto* stored = reinterpret_cast<const Bytef*>(entry.storedName.data());
        if (nameCrc == crc32(crc32(0, nullptr, 0), stored, static_cast<uInt>(entry.storedName.size())))
          entry.unicodeName.emplace(reinterpret_cast<const char*>(extra + e + 9), length - 5);
      }
      e += 4 + length;
    }
    const char last = entry.storedName.empty() ? '\0' : entry.storedName.back();
    // Decided after the extra fields, when the size is final. The attribute bit counts only for an
    // empty entry, so one with data and no trailing slash stays a file.
    entry.directory = last == '/' || last == '\\' || ((attributes & 0x10) != 0 && entry.size == 0);
    entries_.push_back(std::move(entry));
    at += CentralHeaderSize + nameLength + extraLength + commentLength;
  }
}

// The sink's pointer refers to a buffer that the next block overwrites, so the data must be used
// or copied during the call.
void ZipReader::Extract(const ArchiveEntry& entry, const std::string& name, const std::string& password,
                        const std::function<void(const uint8_t*, size_t)>& sink) {
  const auto damaged = [&](const std::string& what) {
    return Zip::Error("The entry '" + name + "' of the archive '" + path_ + "' is damaged: " + what);
  };
  uint8_t local[LocalHeaderSize];
  ReadAt(entry.localOffset, local, sizeof local);
  if (Get32(local) != LocalHeaderSignature) throw damaged("no local header");
  // Uses the local header's own name and extra lengths, which may differ from the directory's. A
  // header at 1000 with lengths 8 and 20 puts the data at 1058.
  uint64_t offset = entry.localOffset + LocalHeaderSize + Get16(local + 26) + Get16(local + 28);
  uint64_t left = entry.compressedSize;

  if (entry.method != MethodStored && entry.method != MethodDeflated)
    throw Zip::Error("The entry '" + name + "' uses a compression method that cannot be read (" +
                     std::to_string(entry.method) + ")");
  std::unique_ptr<ZipCrypto> crypto;
  if (entry.flags & FlagEncrypted) {
    if (entry.flags & FlagStrongEncryption)
      throw Zip::Error("The entry '" + name + "' uses an encryption that cannot be read");
    if (password.empty()) throw Zip::PasswordError("The entry '" + name + "' is encrypted and no password was given");
    // The encryption header is counted in the compressed size, so it is taken off before the data
    // is read.
    if (left < ZipCrypto::HeaderSize) throw damaged("no encryption header");
    uint8_t header[ZipCrypto::HeaderSize];
    ReadAt(offset, header, sizeof header);
    offset += sizeof header;
    left -= sizeof header;
    crypto = std::make_unique<ZipCrypto>(password);
    // Decrypting the header also advances the keys, so the same object must then decrypt the data
    // in order.
    crypto->Decrypt(header, sizeof header);
    // With a data descriptor the check byte is taken from the entry's time (APPNOTE 6.1.6).
    const uint8_t check = (entry.flags & FlagDataDescriptor) ? static_cast<uint8_t>(Get16(local + 10) >> 8)
                                                              : static_cast<uint8_t>(entry.crc >> 24);
    // A single byte is compared, so about 1 in 256 wrong passwords gets through; this is why later
    // failures of encrypted entries also mention the password.
    if (header[ZipCrypto::HeaderSize - 1] != check)
      throw Zip::PasswordError("The password is wrong for the entry '" + name + "'");
  }

  if (input_.size() < BlockSize) input_.resize(BlockSize);
  if (entry.method == MethodDeflated && output_.size() < BlockSize) output_.resize(BlockSize);
  std::vector<uint8_t>& input = input_;
  std::vector<uint8_t>& output = output_;
  std::unique_ptr<Inflater> inflater;
  if (entry.method == MethodDeflated) inflater = std::make_unique<Inflater>();
  uLong crc = crc32(0, nullptr, 0);
  uint64_t produced = 0;
  // Stored data has no end mark of its own, so it counts as ended from the start and relies on the
  // size check at the end.
  bool ended = entry.method == MethodStored;
  const auto deliver = [&](const uint8_t* data, size_t size) {
    if (size == 0) return;
    crc = crc32(crc, data, static_cast<uInt>(size));
    produced += size;
    // Checked before the sink is called, so the sink never receives more than the declared size,
    // however far the data would expand.
    if (produced > entry.size) throw damaged("more data than its size");
    sink(data, size);
  };
  while (left > 0) {
    const size_t piece = static_cast<size_t>(std::min<uint64_t>(left, input.size()));
    ReadAt(offset, input.data(), piece);
    offset += piece;
    left -= piece;
    if (crypto) crypto->Decrypt(input.data(), piece);
    if (!inflater) {
      deliver(input.data(), piece);
      continue;
    }
    z_stream& stream = **inflater;
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(piece);
    // Once the deflate stream has ended, remaining input is still read but ignored.
    while (stream.avail_in > 0 && !ended) {
      stream.next_out = output.data();
      stream.avail_out = static_cast<uInt>(output.size());
      const int result = inflate(&stream, Z_NO_FLUSH);
      if (result != Z_OK && result != Z_STREAM_END) {
        if (crypto) throw Zip::PasswordError("The password is wrong for the entry '" + name + "', or it is damaged");
        throw damaged("bad deflate data");
      }
      deliver(output.data(), output.size() - stream.avail_out);
      ended = result == Z_STREAM_END;
    }
    // Output still held by zlib once the input is used up.
    while (!ended && stream.avail_in == 0 && left == 0) {
      stream.next_out = output.data();
      stream.avail_out = static_cast<uInt>(output.size());
      // With no input left, a call that yields nothing means the stream is cut short: the loop
      // stops and `ended` stays false.
      const int result = inflate(&stream, Z_NO_FLUSH);
      const size_t got = output.size() - stream.avail_out;
      deliver(output.data(), got);
      if (result == Z_STREAM_END) ended = true;
      else if (got == 0) break;
    }
  }
  // Also catches a deflated entry with a compressed size of 0, for which the loop never runs.
  if (!ended) throw damaged("the data ends early");
  if (produced != entry.size || crc != entry.crc) {
    if (crypto) throw Zip::PasswordError("The password is wrong for the entry '" + name + "', or it is damaged");
    throw damaged("checksum mismatch");
  }
}

}  // namespace Halvex::Application::Detail
