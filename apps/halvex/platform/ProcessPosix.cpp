#include <csignal>

#include "platform/Process.h"

namespace Halvex::Platform {

void PrepareProcess() { std::signal(SIGPIPE, SIG_IGN); }
void BinaryStandardStreams() {}

// The arguments come as the bytes the user typed, and the locale is UTF-8 on every
// supported system.
std::vector<std::string> Utf8Arguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

}  // namespace Halvex::Platform
