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

// Consoles before Windows 10 have no virtual-terminal mode and would print the sequences.
bool EnableColourSequences() {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (!GetConsoleMode(output, &mode)) return false;
  return SetConsoleMode(output, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

}  // namespace Halvex::Terminal::Device
