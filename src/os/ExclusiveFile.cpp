// The parts of ExclusiveFile that do not touch the OS: ownership of the handle. Reading,
// writing and closing are in the per-OS files.

#include <utility>

#include "halvex/os/ExclusiveCreate.h"

namespace Halvex::OS {

ExclusiveFile::~ExclusiveFile() { Close(); }

ExclusiveFile::ExclusiveFile(ExclusiveFile&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), path_(std::move(other.path_)) {}

ExclusiveFile& ExclusiveFile::operator=(ExclusiveFile&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = std::exchange(other.handle_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

}  // namespace Halvex::OS
