// Windows implementation of halvex/os/CodePage932.h: the system's own table of the code page.

#include "os/windows/Win32.h"

#include <string>
#include <string_view>

#include "halvex/os/CodePage932.h"
#include "os/windows/Utf16.h"

namespace Halvex::OS {
namespace {

bool IsAscii(std::string_view bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

std::string DecodeCodePage932(std::string_view bytes) {
  if (IsAscii(bytes)) return std::string(bytes);
  // Without MB_ERR_INVALID_CHARS bytes outside the code page become its default character
  // rather than failing the whole name.
  const int length = ::MultiByteToWideChar(932, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  if (length <= 0) return std::string(bytes.size(), '?');
  std::wstring wide(static_cast<size_t>(length), L'\0');
  ::MultiByteToWideChar(932, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), length);
  return Windows::ToUtf8(wide);
}

}  // namespace Halvex::OS
