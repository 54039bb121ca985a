#pragma once
// The operating system's cryptographic random source, implemented once per platform.

#include <cstddef>
#include <span>

namespace Halvex::Math::Detail {

// Fills every byte of `buffer` with cryptographically secure random bytes. Throws
// std::system_error when the source fails; never returns a partly filled buffer.
void FillSecureRandom(std::span<std::byte> buffer);

}  // namespace Halvex::Math::Detail
