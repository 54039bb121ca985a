// The Windows machine identity: the computer's NetBIOS name, the domain part of the
// account's SAM-compatible name, and the full names held by the account database of the
// account's domain controller (or of this computer for a local account).

#include "os/windows/Win32.h"

#ifndef SECURITY_WIN32
#define SECURITY_WIN32
#endif
#include <dsgetdc.h>
#include <lm.h>
#include <security.h>
#include <secext.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "halvex/os/MachineIdentity.h"
#include "os/windows/AccountNames.h"
#include "os/windows/Utf16.h"

#ifdef _MSC_VER
#pragma comment(lib, "netapi32.lib")
#endif

namespace Halvex::OS {
namespace {

using Windows::ToUtf16;
using Windows::ToUtf8;

std::wstring ComputerName() {
  std::vector<wchar_t> buffer(MAX_COMPUTERNAME_LENGTH + 1);
  for (int attempt = 0; attempt < 4; ++attempt) {
    DWORD size = static_cast<DWORD>(buffer.size());
    if (::GetComputerNameW(buffer.data(), &size)) return std::wstring(buffer.data(), size);
    if (::GetLastError() != ERROR_BUFFER_OVERFLOW) break;
    buffer.resize(std::max<size_t>(size, buffer.size() * 2));
  }
  return {};
}

std::wstring Environment(const wchar_t* name) {
  std::vector<wchar_t> buffer(256);
  for (;;) {
    const DWORD length = ::GetEnvironmentVariableW(name, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) return std::wstring(buffer.data(), length);
    buffer.resize(length);  // the size needed, terminator included
  }
}

bool SameName(const std::wstring& a, const std::wstring& b) {
  return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
         CSTR_EQUAL;
}

// The "\\name" of a domain controller of the domain; empty optional when none answers.
std::optional<std::wstring> DomainController(const std::wstring& domain) {
  PDOMAIN_CONTROLLER_INFOW info = nullptr;
  if (::DsGetDcNameW(nullptr, domain.c_str(), nullptr, nullptr, 0, &info) != ERROR_SUCCESS || info == nullptr)
    return std::nullopt;
  std::optional<std::wstring> name;
  if (info->DomainControllerName != nullptr) name = info->DomainControllerName;
  ::NetApiBufferFree(info);
  return name;
}

class WindowsMachineIdentity final : public MachineIdentity {
 public:
  std::string MachineName() const override { return ToUtf8(ComputerName()); }

  // "DOMAIN\user" names the account's domain; for a local account that is the computer.
  std::string UserDomainName() const override {
    if (auto sam = Windows::CurrentUserName(NameSamCompatible)) {
      const auto separator = sam->find(L'\\');
      if (separator != std::wstring::npos && separator > 0) return ToUtf8(sam->substr(0, separator));
    }
    if (std::wstring domain = Environment(L"USERDOMAIN"); !domain.empty()) return ToUtf8(domain);
    return ToUtf8(ComputerName());
  }

  // As on every platform, an account without a recorded full name has none to give.
  std::optional<std::string> DirectoryFullName(const std::string& domain, const std::string& user) const override {
    if (user.empty()) return std::nullopt;
    std::wstring wideDomain;
    std::wstring wideUser;
    try {
      wideDomain = ToUtf16(domain);
      wideUser = ToUtf16(user);
    } catch (const std::system_error&) {
      return std::nullopt;  // no account has a name that is not valid text
    }
    std::wstring server;  // this computer
    if (!wideDomain.empty() && !SameName(wideDomain, ComputerName())) {
      auto controller = DomainController(wideDomain);
      if (!controller) return std::nullopt;
      server = *controller;
    }
    const auto fullName = Windows::AccountFullName(server, wideUser);
    if (!fullName || fullName->empty()) return std::nullopt;
    return ToUtf8(*fullName);
  }
};

}  // namespace

std::shared_ptr<MachineIdentity> CreateNativeMachineIdentity() {
  return std::make_shared<WindowsMachineIdentity>();
}

}  // namespace Halvex::OS
