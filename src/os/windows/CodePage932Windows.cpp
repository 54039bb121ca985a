// Windows implementation of halvex/os/CodePage932.h: the system's own table of the code page.

#include "os/windows/Win32.h"

#include <string>
#include <string_view>

#include "os/CodePage932Native.h"
#include "os/windows/Utf16.h"

namespace Halvex::OS::Detail {
std::string DecodeCodePage932Native(std::string_view bytes) {
  // Without MB_ERR_INVALID_CHARS bytes outside the code page become its default character
  // rather than failing the whole name.
  const int length = ::MultiByteToWideChar(932, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  if (length <= 0) return std::string(bytes.size(), '?');
  std::wstring wide(static_cast<size_t>(length), L'\0');
  ::MultiByteToWideChar(932, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), length);
  return Windows::ToUtf8(wide);
}

}  // namespace Halvex::OS::Detail
