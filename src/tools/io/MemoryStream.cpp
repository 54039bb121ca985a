/*
 * Keeps a growable byte buffer with one position that reading and writing share and both advance.
 * The position may lie past the end: reads there return nothing, and a write fills the gap.
 */
#include "halvex/tools/io/MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Halvex::Tools {

MemoryStream::MemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

MemoryStream::MemoryStream(std::string_view bytes) : bytes_(bytes.begin(), bytes.end()) {}

void MemoryStream::SetLength(int64_t length) {
  if (length < 0) throw std::out_of_range("MemoryStream::SetLength: negative length");
  // Growing adds zero bytes; shrinking pulls the position back to the new end.
  bytes_.resize(static_cast<std::size_t>(length));
  position_ = std::min(position_, length);
}

void MemoryStream::SetPosition(int64_t position) {
  if (position < 0) throw std::out_of_range("MemoryStream::SetPosition: negative position");
  position_ = position;
}

void MemoryStream::Write(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return;
  const auto start = static_cast<std::size_t>(position_);
  // Writing 3 bytes at position 5 of a 2-byte stream makes it 8 long, with bytes 2 to 4 zero.
  if (start + bytes.size() > bytes_.size()) bytes_.resize(start + bytes.size());
  std::memcpy(bytes_.data() + start, bytes.data(), bytes.size());
  position_ += static_cast<int64_t>(bytes.size());
}

void MemoryStream::Write(std::string_view bytes) {
  Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

void MemoryStream::WriteByte(uint8_t value) { Write(std::span<const uint8_t>(&value, 1)); }

std::size_t MemoryStream::Read(std::span<uint8_t> buffer) {
  // Also keeps the subtraction below from wrapping when the position is past the end.
  if (position_ >= Length() || buffer.empty()) return 0;
  const auto start = static_cast<std::size_t>(position_);
  const std::size_t count = std::min(buffer.size(), bytes_.size() - start);
  std::memcpy(buffer.data(), bytes_.data() + start, count);
  position_ += static_cast<int64_t>(count);
  return count;
}

int MemoryStream::ReadByte() {
  uint8_t value = 0;
  // -1 marks the end, which no byte value from 0 to 255 can be mistaken for.
  return Read(std::span<uint8_t>(&value, 1)) == 1 ? value : -1;
}

void MemoryStream::Clear() {
  bytes_.clear();
  position_ = 0;
}

}  // namespace Halvex::Tools
