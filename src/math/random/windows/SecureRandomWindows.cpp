// Random bytes from the system's preferred cryptographic generator.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#include <bcrypt.h>

#include <algorithm>
#include <system_error>

#include "math/random/SecureRandom.h"

#if defined(_MSC_VER)
#pragma comment(lib, "bcrypt.lib")
#endif

namespace Halvex::Math::Detail {

void FillSecureRandom(std::span<std::byte> buffer) {
  std::size_t done = 0;
  while (done < buffer.size()) {
    // The call takes a 32-bit length; larger requests go in parts.
    const ULONG part = static_cast<ULONG>(std::min<std::size_t>(buffer.size() - done, 0x7fffffffu));
    const NTSTATUS status = ::BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(buffer.data() + done), part,
                                              BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    if (status < 0) throw std::system_error(static_cast<int>(status), std::system_category(), "BCryptGenRandom");
    done += part;
  }
}

}  // namespace Halvex::Math::Detail
