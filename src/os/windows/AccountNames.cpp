/*
 * Asks Windows for the current user's names and for the full name an account database records.
 * Both lookups of the current user start with a guessed buffer, enlarge it when the system reports
 * it too short, and give up after four tries. The account lookup instead receives a buffer
 * allocated by the network API, which a small owner class frees.
 */
#include "os/windows/AccountNames.h"

#include "os/windows/Win32.h"

#ifndef SECURITY_WIN32
#define SECURITY_WIN32
#endif
#include <lm.h>
#include <security.h>
#include <secext.h>

#include <algorithm>
#include <vector>

#ifdef _MSC_VER
#pragma comment(lib, "advapi32.lib")
#pragma comment(lib, "secur32.lib")
#pragma comment(lib, "netapi32.lib")
#endif

namespace Halvex::OS::Windows {
namespace {

// NetUserGetInfo's buffer, freed with NetApiBufferFree.
class NetBuffer {
 public:
  NetBuffer() = default;
  ~NetBuffer() {
    if (data_ != nullptr) ::NetApiBufferFree(data_);
  }
  NetBuffer(const NetBuffer&) = delete;
  NetBuffer& operator=(const NetBuffer&) = delete;

  // The pointer is overwritten without freeing an earlier buffer, so each query needs its own
  // NetBuffer.
  LPBYTE* Receive() { return &data_; }
  template <typename T>
  const T* As() const {
    return reinterpret_cast<const T*>(data_);
  }

 private:
  LPBYTE data_ = nullptr;
};

}  // namespace

std::wstring LogonName() {
  std::vector<wchar_t> buffer(UNLEN + 1);
  for (int attempt = 0; attempt < 4; ++attempt) {
    DWORD size = static_cast<DWORD>(buffer.size());
    if (::GetUserNameW(buffer.data(), &size)) return std::wstring(buffer.data());
    if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER) break;
    // At least doubling makes each retry larger whatever size was reported: after 257 characters
    // come at least 514, 1028 and 2056.
    buffer.resize(std::max<size_t>(size, buffer.size() * 2));
  }
  return {};
}

std::optional<std::wstring> CurrentUserName(int extendedNameFormat) {
  const auto format = static_cast<EXTENDED_NAME_FORMAT>(extendedNameFormat);
  std::vector<wchar_t> buffer(256);
  for (int attempt = 0; attempt < 4; ++attempt) {
    ULONG size = static_cast<ULONG>(buffer.size());
    if (::GetUserNameExW(format, buffer.data(), &size)) return std::wstring(buffer.data(), size);
    if (::GetLastError() != ERROR_MORE_DATA) break;
    // The size reported is the one needed, terminator included.
    buffer.resize(std::max<size_t>(size + 1, buffer.size() * 2));
  }
  return std::nullopt;
}

std::optional<std::wstring> AccountFullName(const std::wstring& server, const std::wstring& user) {
  if (user.empty()) return std::nullopt;
  const wchar_t* serverName = server.empty() ? nullptr : server.c_str();
  // Level 10 is open to every authenticated user; level 2 needs more rights but is there
  // on servers that restrict level 10.
  {
    NetBuffer info;
    if (::NetUserGetInfo(serverName, user.c_str(), 10, info.Receive()) == NERR_Success && info.As<USER_INFO_10>()) {
      const wchar_t* name = info.As<USER_INFO_10>()->usri10_full_name;
      // Copied out before info frees the buffer the name lies in. A null or empty name still
      // counts as an answer, so level 2 is not tried.
      return std::wstring(name ? name : L"");
    }
  }
  NetBuffer info;
  if (::NetUserGetInfo(serverName, user.c_str(), 2, info.Receive()) == NERR_Success && info.As<USER_INFO_2>()) {
    const wchar_t* name = info.As<USER_INFO_2>()->usri2_full_name;
    return std::wstring(name ? name : L"");
  }
  return std::nullopt;
}

}  // namespace Halvex::OS::Windows
