// The shell on Windows: CreateProcessW with a command line quoted so that the program's
// CommandLineToArgvW reading gives back exactly the argument vector, and ShellExecuteExW for
// the file browser and the associated programs.

#include "os/windows/Win32.h"
#include <shellapi.h>

#include <cwctype>
#include <memory>
#include <string>
#include <vector>

#include "halvex/os/Shell.h"
#include "os/windows/UniqueHandle.h"
#include "os/windows/Utf16.h"

namespace Halvex::OS {
namespace {

// One argument in the quoting rules of the C runtime and CommandLineToArgvW.
void AppendQuoted(std::wstring& line, const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    line += argument;
    return;
  }
  line += L'"';
  size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    if (c == L'"') {
      line.append(backslashes * 2 + 1, L'\\');
    } else {
      line.append(backslashes, L'\\');
    }
    backslashes = 0;
    line += c;
  }
  line.append(backslashes * 2, L'\\');
  line += L'"';
}

// CreateProcessW hands batch files to cmd.exe, which reads the whole command line as its own
// syntax (&, |, %...), whatever the quoting: such a program cannot be given an argument
// vector safely.
bool IsBatchFile(const std::wstring& program) {
  const auto dot = program.find_last_of(L".\\/");
  if (dot == std::wstring::npos || program[dot] != L'.') return false;
  std::wstring extension = program.substr(dot);
  for (wchar_t& c : extension) c = static_cast<wchar_t>(::towlower(c));
  return extension == L".bat" || extension == L".cmd";
}

bool RunShellExecute(const std::wstring& file, const std::wstring& parameters) {
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  info.lpFile = file.c_str();
  info.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
  info.nShow = SW_SHOWNORMAL;
  return ::ShellExecuteExW(&info) != FALSE;
}

class WindowsShell : public Shell {
 public:
  bool StartProcess(const std::string& program, const std::vector<std::string>& arguments) const override {
    try {
      const std::wstring wideProgram = Windows::ToUtf16(program);
      if (IsBatchFile(wideProgram)) return false;
      std::wstring line;
      AppendQuoted(line, wideProgram);
      for (const std::string& argument : arguments) {
        line += L' ';
        AppendQuoted(line, Windows::ToUtf16(argument));
      }
      STARTUPINFOW startup{};
      startup.cb = sizeof startup;
      PROCESS_INFORMATION process{};
      if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        return false;
      }
      Windows::UniqueHandle thread(process.hThread);
      Windows::UniqueHandle handle(process.hProcess);
      return true;
    } catch (...) {
      return false;
    }
  }

  // Explorer reads its own syntax, not the C runtime's: /select, followed by the quoted path.
  bool ShowInFileManager(const std::string& path) const override {
    try {
      return RunShellExecute(L"explorer.exe", L"/select,\"" + Windows::ToUtf16(path) + L"\"");
    } catch (...) {
      return false;
    }
  }

  bool OpenWithAssociatedProgram(const std::string& path) const override {
    try {
      return RunShellExecute(Windows::ToUtf16(path), std::wstring());
    } catch (...) {
      return false;
    }
  }
};

}  // namespace

std::shared_ptr<Shell> CreateNativeShell() { return std::make_shared<WindowsShell>(); }

}  // namespace Halvex::OS
