#include "application/files/ReplacementFile.h"
#include "halvex/os/Utf8Path.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>


namespace Halvex::Application::Detail {
namespace {

namespace fs = std::filesystem;

constexpr size_t BufferSize = size_t{1} << 20;

}  // namespace

ReplacementFile::ReplacementFile(std::string target, uint64_t expectedSize)
    : target_(std::move(target)), file_(OS::CreateFileBeside(target_)) {
  buffer_.reserve(static_cast<size_t>(std::min<uint64_t>(BufferSize, expectedSize)));
}

ReplacementFile::~ReplacementFile() {
  if (committed_) return;
  const std::string path = file_.Path();
  file_.Close();
  std::error_code ec;
  fs::remove(OS::PathFromUtf8(path), ec);
}

void ReplacementFile::Write(const void* data, size_t size) {
  synced_ = false;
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
  synced_ = false;
  if (offset >= written_) {
    std::memcpy(buffer_.data() + (offset - written_), data, size);
    return;
  }
  Flush();
  file_.Seek(offset, OS::SeekOrigin::Begin);
  file_.Write(data, size);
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

void ReplacementFile::Commit() {
  Flush();
  // On disk before the name points at it, so a crash leaves the old file or the whole new one.
  if (!synced_) file_.Flush();
  const std::string path = file_.Path();
  // The temporary was made for the owner only; the archive gets what its predecessor had, or
  // what a new file usually has.
  std::error_code ec;
  const fs::file_status existing = fs::status(OS::PathFromUtf8(target_), ec);
  const fs::perms perms = !ec && fs::is_regular_file(existing)
                              ? existing.permissions()
                              : fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                    fs::perms::others_read;
  fs::permissions(OS::PathFromUtf8(path), perms, ec);
  file_.MoveOnto(target_);
  committed_ = true;
}

void ReplacementFile::Sync() {
  Flush();
  file_.Flush();
  synced_ = true;
}

}  // namespace Halvex::Application::Detail
