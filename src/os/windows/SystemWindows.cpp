// The Windows operating-system services: the shell's known folders, the security system's
// names for the current user and the module file name of the program.

#include "os/windows/Win32.h"

#ifndef SECURITY_WIN32
#define SECURITY_WIN32
#endif
#include <knownfolders.h>
#include <security.h>
#include <secext.h>
#include <shlobj.h>

#include <memory>
#include <string>
#include <vector>

#include "halvex/os/PathSeparator.h"
#include "halvex/os/System.h"
#include "os/windows/AccountNames.h"
#include "os/windows/Utf16.h"

#ifdef _MSC_VER
#pragma comment(lib, "shell32.lib")
#pragma comment(lib, "ole32.lib")
#pragma comment(lib, "uuid.lib")
#endif

namespace Halvex::OS {
namespace {

using Windows::ToUtf8;

std::wstring Environment(const wchar_t* name) {
  std::vector<wchar_t> buffer(256);
  for (;;) {
    const DWORD length = ::GetEnvironmentVariableW(name, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) return std::wstring(buffer.data(), length);
    buffer.resize(length);  // the size needed, terminator included
  }
}

// Without trailing separators; a root ("C:\") keeps its own.
std::string WithoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && IsPathSeparator(path.back()) && !(path.size() == 3 && path[1] == ':')) path.pop_back();
  return path;
}

// The shell's path for the folder, whether or not the folder exists yet (the caller
// creates what it needs); empty when the shell has none.
std::wstring ShellFolder(const KNOWNFOLDERID& id) {
  PWSTR path = nullptr;
  const HRESULT result = ::SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path);
  std::wstring folder = SUCCEEDED(result) && path != nullptr ? std::wstring(path) : std::wstring();
  ::CoTaskMemFree(path);
  return folder;
}

// The environment's answer for the same folders, for a shell that cannot be asked (a
// service without a loaded profile).
std::wstring EnvironmentFolder(KnownFolder folder) {
  switch (folder) {
    case KnownFolder::Documents: {
      const std::wstring profile = Environment(L"USERPROFILE");
      return profile.empty() ? profile : profile + L"\\Documents";
    }
    case KnownFolder::LocalApplicationData:
      return Environment(L"LOCALAPPDATA");
    case KnownFolder::CommonApplicationData: {
      const std::wstring data = Environment(L"ProgramData");
      return data.empty() ? Environment(L"ALLUSERSPROFILE") : data;
    }
  }
  return {};
}

const KNOWNFOLDERID& FolderId(KnownFolder folder) {
  switch (folder) {
    case KnownFolder::Documents:
      return FOLDERID_Documents;
    case KnownFolder::LocalApplicationData:
      return FOLDERID_LocalAppData;
    case KnownFolder::CommonApplicationData:
      break;
  }
  return FOLDERID_ProgramData;
}

class WindowsSystem final : public System {
 public:
  std::string KnownFolderPath(KnownFolder folder) const override {
    std::wstring path = ShellFolder(FolderId(folder));
    if (path.empty()) path = EnvironmentFolder(folder);
    return WithoutTrailingSeparator(ToUtf8(path));
  }

  std::string UserLogonName() const override {
    std::wstring name = Windows::LogonName();
    if (name.empty()) name = Environment(L"USERNAME");
    return ToUtf8(name);
  }

  // A domain account's display name comes from the directory; a local account has none
  // there, and its full name is in this computer's account database.
  std::string UserFullName() const override {
    if (auto display = Windows::CurrentUserName(NameDisplay); display && !display->empty()) return ToUtf8(*display);
    const std::wstring logon = Windows::LogonName();
    if (auto full = Windows::AccountFullName(std::wstring(), logon)) return ToUtf8(*full);
    return {};
  }

  std::string ExecutablePath() const override {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
      const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
      if (length == 0) return {};
      // A full buffer means the name was cut off.
      if (length < buffer.size()) return ToUtf8(std::wstring_view(buffer.data(), length));
      if (buffer.size() >= (1u << 16)) return {};
      buffer.resize(buffer.size() * 2);
    }
  }
};

}  // namespace

std::shared_ptr<System> CreateNativeSystem() { return std::make_shared<WindowsSystem>(); }

}  // namespace Halvex::OS
