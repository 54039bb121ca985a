#include <unistd.h>

#include "terminal/TerminalDevice.h"

namespace Halvex::Terminal::Device {

bool OutputIsTerminal() { return isatty(STDOUT_FILENO) == 1; }
bool ErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }
bool InputIsTerminal() { return isatty(STDIN_FILENO) == 1; }
// Every terminal the program runs on understands them.
bool EnableEscapeSequences() { return true; }
bool EnableErrorEscapeSequences() { return true; }

}  // namespace Halvex::Terminal::Device
