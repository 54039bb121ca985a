#pragma once
// zlib streams (RFC 1950: two-byte header, deflate data, Adler-32 trailer) of whole buffers.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Halvex::Application::Detail {

// One zlib stream of `data` at level 6. Large inputs are deflated in chunks on several
// threads, each chunk primed with the 32 KiB before it, and joined into the one stream.
std::string DeflateZlibStream(std::string_view data);

// Inflates a zlib stream up to its end. Damaged or cut data ends the output where the
// damage is found; what was decoded before it is returned.
std::vector<uint8_t> InflateZlibPrefix(const uint8_t* data, size_t size);

}  // namespace Halvex::Application::Detail
