#pragma once
// An in-memory byte stream: a growable block of bytes and a read/write position.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Halvex::Tools {

class MemoryStream {
 public:
  MemoryStream() = default;
  // A stream holding these bytes, positioned at 0.
  explicit MemoryStream(std::vector<uint8_t> bytes);
  // A stream holding a copy of these bytes (one per char), positioned at 0.
  explicit MemoryStream(std::string_view bytes);

  // Copies are deep: each copy has its own bytes and position.
  MemoryStream(const MemoryStream&) = default;
  MemoryStream& operator=(const MemoryStream&) = default;
  MemoryStream(MemoryStream&&) noexcept = default;
  MemoryStream& operator=(MemoryStream&&) noexcept = default;

  // The number of bytes held, whatever the position.
  int64_t Length() const { return static_cast<int64_t>(bytes_.size()); }
  // Cuts the stream to `length` bytes or extends it with zero bytes. A position beyond the
  // new end moves to the end. Throws std::out_of_range for a negative length.
  void SetLength(int64_t length);

  // Where the next Read or Write starts, in bytes from the start; may lie beyond the end.
  int64_t Position() const { return position_; }
  // Any position from 0 up is allowed, also beyond the end: a later Write fills the gap
  // with zero bytes, a Read there reads nothing. Throws std::out_of_range when negative.
  void SetPosition(int64_t position);

  // Writes the bytes at the position, overwriting or extending, and moves past them.
  void Write(std::span<const uint8_t> bytes);
  // The same for the bytes of a string (one per char).
  void Write(std::string_view bytes);
  // Writes one byte at the position, as Write does, and moves past it.
  void WriteByte(uint8_t value);

  // Reads up to buffer.size() bytes from the position and moves past them; the count read,
  // 0 at or beyond the end.
  std::size_t Read(std::span<uint8_t> buffer);
  // The next byte, or -1 at or beyond the end.
  int ReadByte();

  // A copy of all bytes, whatever the position.
  std::vector<uint8_t> ToArray() const { return bytes_; }
  // All bytes, without copying; valid until the stream changes.
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  // All bytes as chars, without copying; valid until the stream changes.
  std::string_view View() const {
    return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()};
  }

  // Empties the stream and sets the position to 0.
  void Clear();

  friend bool operator==(const MemoryStream& a, const MemoryStream& b) { return a.bytes_ == b.bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  int64_t position_ = 0;
};

}  // namespace Halvex::Tools
