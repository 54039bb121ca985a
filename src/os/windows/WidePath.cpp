/*
 * Turns paths into the form the Windows calls accept, and back. WidePath converts the text and
 * passes it to LongPathForm, which has FullPath make a long path absolute before a prefix goes on.
 * That order matters, because Windows does not resolve "..", or '/' as a separator, behind \\?\.
 */
#include "os/windows/WidePath.h"

#include "os/windows/Utf16.h"
#include "os/windows/Win32.h"
#include "os/windows/Win32Error.h"

namespace Halvex::OS::Windows {
namespace {

// CreateDirectoryW's limit (MAX_PATH less room for an 8.3 file name) is the lowest of the
// classic API.
constexpr size_t ClassicLimit = MAX_PATH - 12;

constexpr std::wstring_view LongPrefix = L"\\\\?\\";
constexpr std::wstring_view LongUncPrefix = L"\\\\?\\UNC\\";
constexpr std::wstring_view DevicePrefix = L"\\\\.\\";

bool StartsWith(std::wstring_view text, std::wstring_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

std::wstring WithoutLongPrefix(std::wstring_view path) {
  // Must be tested before the shorter prefix, which it also begins with: \\?\UNC\srv\data has to
  // become \\srv\data, not UNC\srv\data.
  if (StartsWith(path, LongUncPrefix)) return L"\\\\" + std::wstring(path.substr(LongUncPrefix.size()));
  if (StartsWith(path, LongPrefix)) return std::wstring(path.substr(LongPrefix.size()));
  return std::wstring(path);
}

std::wstring FullPath(const std::wstring& path) {
  const bool prefixed = StartsWith(path, LongPrefix);
  const std::wstring plain = prefixed ? WithoutLongPrefix(path) : path;
  std::wstring buffer(plain.size() + MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetFullPathNameW(plain.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    if (length == 0) ThrowLastError("Cannot make the path absolute", ToUtf8(plain));
    // On success the length leaves out the terminator and is below the buffer size; otherwise it
    // is the size needed, and the loop asks again.
    if (length < buffer.size()) {
      buffer.resize(length);
      break;
    }
    buffer.resize(length);  // the size needed, terminator included
  }
  if (!prefixed) return buffer;
  // The two leading separators give way to the prefix: \\srv\data becomes \\?\UNC\srv\data.
  if (StartsWith(buffer, L"\\\\")) return std::wstring(LongUncPrefix) + buffer.substr(2);
  return std::wstring(LongPrefix) + buffer;
}

std::wstring LongPathForm(std::wstring path) {
  // ClassicLimit is 260 - 12 = 248, so 247 characters pass unchanged and 248 get the prefix.
  if (path.size() < ClassicLimit || StartsWith(path, LongPrefix) || StartsWith(path, DevicePrefix)) return path;
  const std::wstring full = FullPath(path);
  if (StartsWith(full, L"\\\\")) return std::wstring(LongUncPrefix) + full.substr(2);
  return std::wstring(LongPrefix) + full;
}

std::wstring WidePath(const std::string& path) { return LongPathForm(ToUtf16(path)); }

std::wstring DirectoryPart(const std::wstring& path) {
  const auto separator = path.find_last_of(L"\\/");
  if (separator == std::wstring::npos) return L".";
  // The separator of a root ("C:\", "\") stays, or the folder would become drive-relative.
  if (separator == 0 || (separator == 2 && path[1] == L':')) return path.substr(0, separator + 1);
  return path.substr(0, separator);
}

}  // namespace Halvex::OS::Windows
