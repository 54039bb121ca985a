/*
 * Puts an iostream over an exclusively opened file, with one buffer serving both directions. A get
 * area and a put area never exist together: before reading, pending writes go to the file, and
 * before writing, unread bytes are given back by seeking. This keeps the file position equal to
 * the stream's at each switch, sync and seek. Standard exceptions from file reads, writes and
 * seeks become false, eof or -1, which the stream layer turns into state bits.
 */
#include "halvex/application/files/TemporaryStream.h"

#include <exception>
#include <utility>

namespace Halvex::Application {

TemporaryStreamBuffer::TemporaryStreamBuffer(OS::ExclusiveFile file) : file_(std::move(file)) {}

TemporaryStreamBuffer::~TemporaryStreamBuffer() { Close(); }

bool TemporaryStreamBuffer::Close() {
  // A failed flush does not stop the close; the result is the caller's one sign that buffered
  // bytes were lost.
  bool flushed = FlushWrites();
  setg(nullptr, nullptr, nullptr);
  file_.Close();
  return flushed;
}

// Writes the put area and leaves no put area; the file position then matches the stream's.
bool TemporaryStreamBuffer::FlushWrites() {
  if (pbase() == nullptr) return true;
  const auto count = static_cast<size_t>(pptr() - pbase());
  // The put area goes before the write, so bytes of a failed write are not tried again: a second
  // flush finds nothing pending and returns true.
  setp(nullptr, nullptr);
  if (count == 0) return true;
  try {
    file_.Write(buffer_.data(), count);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Gives back the bytes read ahead but not consumed, so the file position matches the stream's.
bool TemporaryStreamBuffer::DropReads() {
  if (eback() == nullptr) return true;
  const auto unread = static_cast<int64_t>(egptr() - gptr());
  setg(nullptr, nullptr, nullptr);
  if (unread == 0) return true;
  try {
    // With 100 bytes read and 30 consumed, this moves the file back by 70.
    file_.Seek(-unread, OS::SeekOrigin::Current);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

TemporaryStreamBuffer::int_type TemporaryStreamBuffer::underflow() {
  if (gptr() != nullptr && gptr() < egptr()) return traits_type::to_int_type(*gptr());
  // Flushing also frees buffer_, which the read below overwrites.
  if (!file_.IsOpen() || !FlushWrites()) return traits_type::eof();
  try {
    const size_t count = file_.Read(buffer_.data(), buffer_.size());
    if (count == 0) {
      setg(nullptr, nullptr, nullptr);
      return traits_type::eof();
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
    return traits_type::to_int_type(*gptr());
  } catch (const std::exception&) {
    setg(nullptr, nullptr, nullptr);
    return traits_type::eof();
  }
}

TemporaryStreamBuffer::int_type TemporaryStreamBuffer::overflow(int_type ch) {
  // Reached when the put area is full or missing. Both calls leave buffer_ unused, so the new put
  // area can span all of it.
  if (!file_.IsOpen() || !DropReads() || !FlushWrites()) return traits_type::eof();
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  if (!traits_type::eq_int_type(ch, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
  }
  // With eof as argument nothing is stored, yet success must still be reported by a value other
  // than eof.
  return traits_type::not_eof(ch);
}

int TemporaryStreamBuffer::sync() {
  if (!file_.IsOpen()) return -1;
  return FlushWrites() && DropReads() ? 0 : -1;
}

TemporaryStreamBuffer::pos_type TemporaryStreamBuffer::seekoff(off_type offset, std::ios_base::seekdir direction,
                                                               std::ios_base::openmode) {
  // Without this, an offset from the current position would count from the end of the read-ahead:
  // after 30 of 100 buffered bytes, tellg must give 30.
  if (sync() != 0) return pos_type(off_type(-1));
  const OS::SeekOrigin origin = direction == std::ios_base::beg   ? OS::SeekOrigin::Begin
                                : direction == std::ios_base::cur ? OS::SeekOrigin::Current
                                                                  : OS::SeekOrigin::End;
  try {
    return pos_type(static_cast<off_type>(file_.Seek(static_cast<int64_t>(offset), origin)));
  } catch (const std::exception&) {
    return pos_type(off_type(-1));
  }
}

TemporaryStreamBuffer::pos_type TemporaryStreamBuffer::seekpos(pos_type position, std::ios_base::openmode which) {
  return seekoff(off_type(position), std::ios_base::beg, which);
}

// The base is constructed before buffer_ exists, so it starts with no buffer and badbit set; rdbuf
// then attaches buffer_ and clears the state.
TemporaryStream::TemporaryStream(OS::ExclusiveFile file) : std::iostream(nullptr), buffer_(std::move(file)) {
  rdbuf(&buffer_);
}

void TemporaryStream::Close() {
  if (!buffer_.IsOpen()) return;
  if (!buffer_.Close()) setstate(std::ios_base::badbit);
}

}  // namespace Halvex::Application
