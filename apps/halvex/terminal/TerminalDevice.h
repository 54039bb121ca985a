#pragma once
// What the platform says about the program's standard streams.

namespace Halvex::Terminal::Device {

// The stream is an interactive terminal (a console on Windows; a file, a pipe or the null
// device is not).
bool OutputIsTerminal();
bool ErrorIsTerminal();
bool InputIsTerminal();

// Makes the output terminal act on ANSI escape sequences (colours, clearing the line); false
// when it cannot.
bool EnableEscapeSequences();
// The same for standard error.
bool EnableErrorEscapeSequences();

}  // namespace Halvex::Terminal::Device
