// POSIX implementation of halvex/os/CodePage932.h, through iconv.

#include "os/CodePage932Native.h"

#include <iconv.h>

#include <cerrno>

namespace Halvex::OS::Detail {
namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";

}  // namespace

// glibc's "CP932" is Microsoft's table (0x5C is the backslash, 0x7E the tilde), unlike its
// "SHIFT_JIS". A converter is opened per call: names are decoded once per entry and iconv
// descriptors may not be shared between threads.
std::string DecodeCodePage932Native(std::string_view bytes) {
  iconv_t converter = iconv_open("UTF-8", "CP932");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    // No converter installed: keep ASCII, mark the rest.
    std::string text;
    for (char c : bytes) text += static_cast<unsigned char>(c) < 0x80 ? std::string(1, c) : std::string(Replacement);
    return text;
  }
  std::string text;
  char buffer[256];
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  while (inLeft > 0) {
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    text.append(buffer, static_cast<size_t>(out - buffer));
    if (result != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL (a lead byte at the end): mark the byte and go on after it.
    text += Replacement;
    ++in;
    --inLeft;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(converter);
  return text;
}

}  // namespace Halvex::OS::Detail
