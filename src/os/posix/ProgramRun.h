#pragma once
// Runs a program with an argument vector (posix_spawn, no command interpreter) and waits
// for it: no character of an argument is ever taken as shell syntax.

#include <optional>
#include <string>
#include <vector>

namespace Halvex::OS::Posix {

// The full path of an executable file called name in a folder of PATH, or empty when there
// is none. A name with a "/" is taken as it stands, when it is executable.
std::string FindOnSearchPath(const std::string& name);

// Starts the program at path with arguments (argv[0] is the path's file name), waits for
// it to end and answers its exit status; empty when it could not be started or was killed.
// Its input is /dev/null; its output and errors go to the caller's.
std::optional<int> RunAndWait(const std::string& path, const std::vector<std::string>& arguments);

}  // namespace Halvex::OS::Posix
