#include "platform/Windows.h"
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/Process.h"

namespace Halvex::Platform {
namespace {

std::string ToUtf8(const wchar_t* text) {
  const int length = static_cast<int>(wcslen(text));
  if (length == 0) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

UINT previousOutputCodePage = 0;
UINT previousInputCodePage = 0;

// The code pages belong to the console, which the shell that started the program keeps using.
void RestoreCodePages() {
  if (previousOutputCodePage) SetConsoleOutputCP(previousOutputCodePage);
  if (previousInputCodePage) SetConsoleCP(previousInputCodePage);
}

}  // namespace

// Without a console (output redirected, no window) there is nothing to set: both read 0.
void PrepareProcess() {
  previousOutputCodePage = GetConsoleOutputCP();
  previousInputCodePage = GetConsoleCP();
  SetConsoleOutputCP(CP_UTF8);
  SetConsoleCP(CP_UTF8);
  std::atexit(RestoreCodePages);
}

void BinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

// The narrow argv is in the ANSI code page, which cannot hold every name: the UTF-16 command
// line is the one the user typed.
std::vector<std::string> Utf8Arguments(int, char**) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) throw std::runtime_error("cannot read the command line");
  std::vector<std::string> arguments;
  arguments.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) arguments.push_back(ToUtf8(wide[i]));
  LocalFree(wide);
  return arguments;
}

}  // namespace Halvex::Platform
