#pragma once
// The shared half of halvex/os/WholeFileRead.h.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "halvex/os/WholeFileRead.h"

namespace Halvex::OS::Detail {

// Reads up to size bytes into buffer: the count (0 at the end of the file), nothing on error.
using ReadChunk = std::function<std::optional<size_t>(uint8_t* buffer, size_t size)>;

// Calls read until the end of the file, the bytes going as ReadWholeFile describes.
std::optional<std::span<const uint8_t>> ReadToEnd(const ReadChunk& read, size_t limit, std::span<uint8_t> scratch,
                                                  std::vector<uint8_t>& overflow);

}  // namespace Halvex::OS::Detail
