// What both platforms share of halvex/os/WholeFileRead.h: where the bytes go while a file is
// read to its end. The platform's part opens, reads and closes (src/os/<os>/).
#include "os/WholeFileRead.h"

#include <algorithm>
#include <cstring>

namespace Halvex::OS::Detail {

std::optional<std::span<const uint8_t>> ReadToEnd(const ReadChunk& read, size_t limit, std::span<uint8_t> scratch,
                                                  std::vector<uint8_t>& overflow) {
  // Reading stops one byte past the limit, enough to tell that the file is longer.
  const size_t most = limit + 1;
  uint8_t* buffer = scratch.data();
  size_t capacity = std::min(scratch.size(), most);
  bool inScratch = true;
  size_t used = 0;
  for (;;) {
    if (used == capacity) {
      if (used == most) return std::nullopt;
      const size_t larger = std::min(std::max<size_t>(capacity * 2, 4096), most);
      if (inScratch) {
        overflow.resize(larger);
        if (used > 0) std::memcpy(overflow.data(), scratch.data(), used);
        inScratch = false;
      } else {
        overflow.resize(larger);
      }
      buffer = overflow.data();
      capacity = larger;
    }
    const std::optional<size_t> got = read(buffer + used, capacity - used);
    if (!got) return std::nullopt;
    if (*got == 0) break;
    used += *got;
  }
  if (used > limit) return std::nullopt;
  return std::span<const uint8_t>(buffer, used);
}

}  // namespace Halvex::OS::Detail
