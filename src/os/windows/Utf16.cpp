/*
 * Converts between UTF-8 and UTF-16 by calling the Windows converter twice on the same input: the
 * first call measures, the second fills a string of exactly that size. Both directions answer
 * empty text early and report failure by throwing std::system_error with a Windows error code.
 */
#include "os/windows/Utf16.h"

#include <climits>
#include <system_error>

#include "os/windows/Win32.h"
#include "os/windows/Win32Error.h"

namespace Halvex::OS::Windows {
namespace {

// The conversion functions take int lengths.
int CheckedLength(size_t size) {
  if (size > static_cast<size_t>(INT_MAX)) throw std::system_error(Win32ErrorCode(ERROR_ARITHMETIC_OVERFLOW), "Text too long to convert");
  return static_cast<int>(size);
}

}  // namespace

std::wstring ToUtf16(std::string_view utf8) {
  // The API refuses a length of zero as an invalid parameter, so empty text must not reach it.
  if (utf8.empty()) return {};
  const int length = CheckedLength(utf8.size());
  // With an explicit input length the count includes no terminator and is the exact result size: a
  // 4-byte emoji needs 2 units, a surrogate pair.
  const int needed = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
  if (needed <= 0) throw std::system_error(Win32ErrorCode(::GetLastError()), "Text is not valid UTF-8");
  std::wstring result(static_cast<size_t>(needed), L'\0');
  if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, result.data(), needed) != needed)
    throw std::system_error(Win32ErrorCode(::GetLastError()), "Text is not valid UTF-8");
  return result;
}

std::string ToUtf8(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int length = CheckedLength(utf16.size());
  const int needed = ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) throw std::system_error(Win32ErrorCode(::GetLastError()), "Cannot convert text to UTF-8");
  std::string result(static_cast<size_t>(needed), '\0');
  if (::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, result.data(), needed, nullptr, nullptr) != needed)
    throw std::system_error(Win32ErrorCode(::GetLastError()), "Cannot convert text to UTF-8");
  return result;
}

}  // namespace Halvex::OS::Windows
