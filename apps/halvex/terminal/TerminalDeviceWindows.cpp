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
bool ErrorIsTerminal() { return IsConsole(STD_ERROR_HANDLE); }
bool InputIsTerminal() { return IsConsole(STD_INPUT_HANDLE); }

// Consoles before Windows 10 have no virtual-terminal mode and would print the sequences. The
// mode belongs to the console, which the shell keeps using: it gets its own back at exit.
namespace {

bool EnableOn(DWORD which) {
  // One saved mode per stream; both usually name the same console.
  static DWORD previous[2] = {0, 0};
  static DWORD streams[2] = {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
  const int slot = which == STD_OUTPUT_HANDLE ? 0 : 1;
  const HANDLE stream = GetStdHandle(which);
  if (!GetConsoleMode(stream, &previous[slot])) return false;
  if (previous[slot] & ENABLE_VIRTUAL_TERMINAL_PROCESSING) return true;
  if (!SetConsoleMode(stream, previous[slot] | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) return false;
  if (slot == 0)
    std::atexit([] { SetConsoleMode(GetStdHandle(streams[0]), previous[0]); });
  else
    std::atexit([] { SetConsoleMode(GetStdHandle(streams[1]), previous[1]); });
  return true;
}

}  // namespace

bool EnableEscapeSequences() { return EnableOn(STD_OUTPUT_HANDLE); }
bool EnableErrorEscapeSequences() { return EnableOn(STD_ERROR_HANDLE); }

}  // namespace Halvex::Terminal::Device
