/*
 * Wraps Windows error numbers in a std::error_category, so that an exception keeps the native
 * number and still compares equal to a std::errc condition. The throw helpers build their codes
 * through Win32ErrorCode on one shared category object. A comparison with std::errc then reaches
 * default_error_condition, which searches the table, while message() asks Windows for the text.
 */
#include "os/windows/Win32Error.h"

#include <string_view>

#include "os/windows/Utf16.h"
#include "os/windows/Win32.h"

namespace Halvex::OS::Windows {
namespace {

// Several errors may map to one condition, but a second row for the same error would have no
// effect, as the search stops at the first match.
struct ConditionOf {
  DWORD error;
  std::errc condition;
};

// The codes the file and identity functions report, with their portable meaning.
constexpr ConditionOf conditions[] = {
    {ERROR_FILE_NOT_FOUND, std::errc::no_such_file_or_directory},
    {ERROR_PATH_NOT_FOUND, std::errc::no_such_file_or_directory},
    {ERROR_INVALID_DRIVE, std::errc::no_such_file_or_directory},
    {ERROR_BAD_NETPATH, std::errc::no_such_file_or_directory},
    {ERROR_BAD_NET_NAME, std::errc::no_such_file_or_directory},
    {ERROR_ACCESS_DENIED, std::errc::permission_denied},
    {ERROR_SHARING_VIOLATION, std::errc::permission_denied},
    {ERROR_LOCK_VIOLATION, std::errc::permission_denied},
    {ERROR_PRIVILEGE_NOT_HELD, std::errc::operation_not_permitted},
    {ERROR_FILE_EXISTS, std::errc::file_exists},
    {ERROR_ALREADY_EXISTS, std::errc::file_exists},
    {ERROR_DIRECTORY, std::errc::not_a_directory},
    {ERROR_DIR_NOT_EMPTY, std::errc::directory_not_empty},
    {ERROR_DISK_FULL, std::errc::no_space_on_device},
    {ERROR_HANDLE_DISK_FULL, std::errc::no_space_on_device},
    {ERROR_FILENAME_EXCED_RANGE, std::errc::filename_too_long},
    {ERROR_INVALID_NAME, std::errc::invalid_argument},
    {ERROR_BAD_PATHNAME, std::errc::invalid_argument},
    {ERROR_INVALID_PARAMETER, std::errc::invalid_argument},
    {ERROR_NOT_ENOUGH_MEMORY, std::errc::not_enough_memory},
    {ERROR_OUTOFMEMORY, std::errc::not_enough_memory},
    {ERROR_INVALID_HANDLE, std::errc::bad_file_descriptor},
    {ERROR_WRITE_PROTECT, std::errc::read_only_file_system},
    {ERROR_NOT_SAME_DEVICE, std::errc::cross_device_link},
    {ERROR_CANT_RESOLVE_FILENAME, std::errc::too_many_symbolic_link_levels},
    {ERROR_NOT_SUPPORTED, std::errc::not_supported},
    {ERROR_NO_UNICODE_TRANSLATION, std::errc::illegal_byte_sequence},
    {ERROR_ARITHMETIC_OVERFLOW, std::errc::value_too_large},
    {ERROR_NEGATIVE_SEEK, std::errc::invalid_argument},
    {ERROR_SEEK, std::errc::invalid_argument},
    {ERROR_BROKEN_PIPE, std::errc::broken_pipe},
};

class Win32ErrorCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "win32"; }

  std::string message(int code) const override {
    wchar_t* text = nullptr;
    // ALLOCATE_BUFFER makes the function store a pointer to its own buffer in text, hence the cast
    // of &text. IGNORE_INSERTS leaves placeholders such as %1 as they are, since no arguments are
    // passed for them.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(code), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<wchar_t*>(&text), 0,
        nullptr);
    std::string result;
    if (length > 0 && text != nullptr) {
      std::wstring_view view(text, length);
      // System messages end in a line break.
      while (!view.empty() && (view.back() == L'\r' || view.back() == L'\n' || view.back() == L' '))
        view.remove_suffix(1);
      result = ToUtf8(view);
    }
    // Comes after the conversion because view points into this buffer, which has to be released
    // with LocalFree.
    if (text != nullptr) ::LocalFree(text);
    // Covers numbers Windows has no text for. The cast keeps large codes positive: 0x80070005
    // reads 2147942405 instead of a negative number.
    if (result.empty()) result = "Windows error " + std::to_string(static_cast<unsigned long>(code));
    return result;
  }

  std::error_condition default_error_condition(int code) const noexcept override {
    for (const ConditionOf& entry : conditions) {
      if (entry.error == static_cast<DWORD>(code)) return std::make_error_condition(entry.condition);
    }
    // An error without a row stays in this category, so it equals none of the std::errc
    // conditions.
    return std::error_condition(code, *this);
  }
};

}  // namespace

const std::error_category& Win32Category() {
  // Categories are compared by address, so every code must refer to this one object. As a local
  // static it is built on first use, even when that happens during the start-up of another source
  // file.
  static const Win32ErrorCategory category;
  return category;
}

std::error_code Win32ErrorCode(uint32_t error) { return std::error_code(static_cast<int>(error), Win32Category()); }

void ThrowWin32(uint32_t error, const std::string& what, const std::string& path) {
  throw std::system_error(Win32ErrorCode(error), what + " '" + path + "'");
}

// Reads the last error at the moment of the call. A caller that has to clean up first saves the
// number and uses ThrowWin32, since the cleanup may change it.
void ThrowLastError(const std::string& what, const std::string& path) { ThrowWin32(::GetLastError(), what, path); }

}  // namespace Halvex::OS::Windows
