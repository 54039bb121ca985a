// POSIX implementation of halvex/os/WholeFileRead.h: open, read to the end, close.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "os/WholeFileRead.h"
#include "os/posix/UniqueDescriptor.h"

namespace Halvex::OS {

std::optional<std::span<const uint8_t>> ReadWholeFile(const std::string& path, size_t limit, std::span<uint8_t> scratch,
                                                      std::vector<uint8_t>& overflow) {
  const Posix::UniqueDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.IsValid()) return std::nullopt;
  // A folder opens but fails its first read (EISDIR).
  const auto read = [&](uint8_t* buffer, size_t size) -> std::optional<size_t> {
    for (;;) {
      const ssize_t got = ::read(file.Get(), buffer, size);
      if (got >= 0) return static_cast<size_t>(got);
      if (errno != EINTR) return std::nullopt;
    }
  };
  return Detail::ReadToEnd(read, limit, scratch, overflow);
}

}  // namespace Halvex::OS
