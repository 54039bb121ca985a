/*
 * Fills a buffer from the kernel's random source, looping until each byte is written or an error
 * is thrown. Both loops advance `done` by what the last call delivered: if 10 of 16 bytes arrive,
 * the next call asks for 6 at offset 10.
 */
#include "math/random/SecureRandom.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/random.h>
#include <system_error>
#include <unistd.h>

namespace Halvex::Math::Detail {
namespace {

// Used only where getrandom(2) does not exist (old kernels); reads the same pool.
void FillFromDevice(std::span<std::byte> buffer) {
  const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::system_error(errno, std::generic_category(), "open /dev/urandom");
  std::size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t n = ::read(fd, buffer.data() + done, buffer.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A read of 0 bytes sets no errno, so EIO stands in for it. The value is saved before close,
      // which may overwrite errno.
      const int error = n < 0 ? errno : EIO;
      ::close(fd);
      throw std::system_error(error, std::generic_category(), "read /dev/urandom");
    }
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

}  // namespace

void FillSecureRandom(std::span<std::byte> buffer) {
  std::size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t n = ::getrandom(buffer.data() + done, buffer.size() - done, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == ENOSYS) {
        // Passes on just the unfilled tail, keeping bytes already delivered.
        FillFromDevice(buffer.subspan(done));
        return;
      }
      throw std::system_error(errno, std::generic_category(), "getrandom");
    }
    // Large requests may be answered in parts.
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace Halvex::Math::Detail
