#pragma once
// What the program sets up about its process before it parses its arguments, and the
// arguments themselves as UTF-8 whatever the platform passed them as.

#include <string>
#include <vector>

namespace Halvex::Platform {

// POSIX: a closed pipe (`halvex paths | head`) must not kill the program before it has
// removed its scratch folders. Windows: the console shows the UTF-8 the program writes.
void PrepareProcess();

// Standard input and output pass bytes through unchanged (Windows translates line ends in
// its text mode), for commands that read or write a file's bytes there.
void BinaryStandardStreams();

// The command line as UTF-8, the program's name first.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

}  // namespace Halvex::Platform
