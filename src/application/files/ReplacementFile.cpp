/*
 * Gathers small writes in memory and passes them to the replacement file in larger runs. written_
 * counts the bytes already handed over and buffer_ holds those that follow, so Rewind, Patch, Sync
 * and Commit flush before relying on the file's own contents.
 */
#include "application/files/ReplacementFile.h"

#include <algorithm>
#include <cstring>

namespace Halvex::Application::Detail {
namespace {

constexpr size_t BufferSize = size_t{1} << 20;

OS::ReplacementOptions WithLinks(OS::LinkAtTarget links) {
  OS::ReplacementOptions options;
  options.links = links;
  return options;
}

}  // namespace

ReplacementFile::ReplacementFile(std::string target, uint64_t expectedSize, OS::LinkAtTarget links)
    : file_(target, WithLinks(links)) {
  buffer_.reserve(static_cast<size_t>(std::min<uint64_t>(BufferSize, expectedSize)));
}

ReplacementFile::~ReplacementFile() = default;

void ReplacementFile::Write(const void* data, size_t size) {
  // Flushing first keeps the bytes in order, also for a large block that then bypasses the buffer.
  // With 1,000,000 bytes held, 48,576 more fill it exactly to 1,048,576 and stay; one more byte
  // would flush first.
  if (buffer_.size() + size > BufferSize) Flush();
  if (size >= BufferSize) {
    file_.Write(data, size);
    written_ += static_cast<int64_t>(size);
    return;
  }
  const auto* bytes = static_cast<const uint8_t*>(data);
  buffer_.insert(buffer_.end(), bytes, bytes + size);
}

void ReplacementFile::Patch(int64_t offset, const void* data, size_t size) {
  // From written_ on, the bytes are still in memory: with written_ at 1000, offset 1010 is buffer
  // byte 10. The range must end within Position(), as memcpy checks nothing.
  if (offset >= written_) {
    std::memcpy(buffer_.data() + (offset - written_), data, size);
    return;
  }
  Flush();
  file_.Seek(offset, OS::SeekOrigin::Begin);
  file_.Write(data, size);
  // Write continues at the file's current position, so it must be the end again.
  file_.Seek(0, OS::SeekOrigin::End);
}

void ReplacementFile::Rewind() {
  Flush();
  file_.Seek(0, OS::SeekOrigin::Begin);
}

size_t ReplacementFile::Read(void* buffer, size_t size) {
  auto* bytes = static_cast<uint8_t*>(buffer);
  size_t done = 0;
  while (done < size) {
    const size_t n = file_.Read(bytes + done, size - done);
    if (n == 0) break;
    done += n;
  }
  return done;
}

void ReplacementFile::Flush() {
  if (buffer_.empty()) return;
  file_.Write(buffer_.data(), buffer_.size());
  written_ += static_cast<int64_t>(buffer_.size());
  buffer_.clear();
}

void ReplacementFile::Sync() {
  Flush();
  file_.Sync();
}

void ReplacementFile::Commit() {
  // On disk before the name points at it, so a crash leaves the old file or the whole new one;
  // the writer skips the flush when Sync did it and nothing was written since.
  Flush();
  file_.Commit();
}

}  // namespace Halvex::Application::Detail
