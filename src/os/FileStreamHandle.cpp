// The parts of FileStream that do not touch the OS: ownership of the handle. Opening, reading,
// writing and closing are in the per-OS files.

#include <utility>

#include "halvex/os/FileStream.h"

namespace Halvex::OS {

FileStream::~FileStream() { Close(); }

FileStream::FileStream(FileStream&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), path_(std::move(other.path_)) {}

FileStream& FileStream::operator=(FileStream&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = std::exchange(other.handle_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

}  // namespace Halvex::OS
