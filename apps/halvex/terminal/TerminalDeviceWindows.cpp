#include <cstdlib>

#include "platform/Windows.h"
#include "terminal/TerminalDevice.h"

namespace Halvex::Terminal::Device {
namespace {

// _isatty is also true for the NUL device; only a console has a console mode.
bool IsConsole(DWORD which) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(which), &mode) != 0;
}

}  // namespace

bool OutputIsTerminal() { return IsConsole(STD_OUTPUT_HANDLE); }
bool InputIsTerminal() { return IsConsole(STD_INPUT_HANDLE); }

// Consoles before Windows 10 have no virtual-terminal mode and would print the sequences. The
// mode belongs to the console, which the shell keeps using: it gets its own back at exit.
bool EnableEscapeSequences() {
  static DWORD previous = 0;
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (!GetConsoleMode(output, &previous)) return false;
  if (previous & ENABLE_VIRTUAL_TERMINAL_PROCESSING) return true;
  if (!SetConsoleMode(output, previous | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) return false;
  std::atexit([] { SetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), previous); });
  return true;
}

}  // namespace Halvex::Terminal::Device
