#pragma once
// Starts programs with an argument vector (posix_spawnp, no command interpreter), so no
// character of an argument is ever taken as shell syntax; the one place on POSIX that starts
// child processes.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace Halvex::OS::Posix {

// The full path of an executable file called name in a folder of PATH, or empty when there
// is none. A name with a "/" is taken as it stands, when it is executable.
std::string FindOnSearchPath(const std::string& name);

// Where a child's output and errors go: the caller's, or /dev/null. Its input is /dev/null.
enum class ChildOutput { Inherited, Discarded };

// Starts `program` (looked up on PATH when it has no "/") with the arguments after argv[0],
// which is the program's file name. The process id, or -1 when it could not be started.
pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments, ChildOutput output);

// Waits for the child and answers its exit status; empty when it was killed or lost.
std::optional<int> Wait(pid_t child);

// Spawn with the caller's output, then Wait; empty when it could not be started.
std::optional<int> RunAndWait(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace Halvex::OS::Posix
