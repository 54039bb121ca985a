#pragma once
// Reading a small file whole for readers that look at many of them and take a missing or
// unreadable one as absent (the icon store): no exception, no size query and no seek, only the
// open, the reads up to the end and the close. Most files fit the caller's scratch buffer, so
// nothing is allocated for them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Halvex::OS {

// The bytes of the file at path (UTF-8): in scratch when they fit in it with room to spare,
// else in overflow (grown as needed; scratch's bytes are copied there first). Nothing when the
// file cannot be opened or read (missing, a folder, a failing disk) or holds more than limit
// bytes; then no more than limit + 1 bytes were read.
std::optional<std::span<const uint8_t>> ReadWholeFile(const std::string& path, size_t limit, std::span<uint8_t> scratch,
                                                      std::vector<uint8_t>& overflow);

}  // namespace Halvex::OS
