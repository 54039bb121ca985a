// The part of halvex/os/CodePage932.h every platform shares: ASCII names, by far the most
// common, need no conversion.

#include "halvex/os/CodePage932.h"

#include "os/CodePage932Native.h"

namespace Halvex::OS {

std::string DecodeCodePage932(std::string_view bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return Detail::DecodeCodePage932Native(bytes);
  return std::string(bytes);
}

}  // namespace Halvex::OS
