/*
 * Finds programs, starts them without a shell and collects their exit status. A process id from
 * Spawn has to be passed to Wait once, or the finished child stays a zombie; RunAndWait does both
 * and blocks until the child ends.
 */
#include "os/posix/ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace Halvex::OS::Posix {
namespace {

// The check for a regular file is needed because folders usually pass the X_OK test as well.
bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string FindOnSearchPath(const std::string& name) {
  if (name.empty()) return {};
  if (name.find('/') != std::string::npos) return IsExecutableFile(name) ? name : std::string();
  const char* searchPath = std::getenv("PATH");
  const std::string folders = searchPath ? searchPath : "/usr/local/bin:/usr/bin:/bin";
  size_t from = 0;
  // At the last entry end is the size of the list, so from becomes size + 1 and the loop stops. An
  // empty list is still entered once and finds nothing.
  while (from <= folders.size()) {
    size_t end = folders.find(':', from);
    if (end == std::string::npos) end = folders.size();
    // An empty entry is the current folder; a program from there is not taken.
    if (end > from) {
      std::string candidate = folders.substr(from, end - from);
      if (candidate.back() != '/') candidate += '/';
      candidate += name;
      if (IsExecutableFile(candidate)) return candidate;
    }
    from = end + 1;
  }
  return {};
}

pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments, ChildOutput output) {
  const auto slash = program.rfind('/');
  std::vector<std::string> texts;
  texts.reserve(arguments.size() + 1);
  texts.push_back(slash == std::string::npos ? program : program.substr(slash + 1));
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(texts.size() + 1);
  // argv points into the strings of texts, so texts must neither change nor go away before the
  // spawn call is done.
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);

  // The program reads nothing of the host's input.
  posix_spawn_file_actions_t actions;
  if (::posix_spawn_file_actions_init(&actions) != 0) return -1;
  ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (output == ChildOutput::Discarded) {
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  pid_t child = -1;
  // The call returns its error number instead of setting errno, and child is only meaningful when
  // that number is 0.
  const int started = ::posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  return started == 0 ? child : -1;
}

std::optional<int> Wait(pid_t child) {
  int status = 0;
  // A signal handled by this process can interrupt the wait while the child still runs, so EINTR
  // waits again; any other error, such as a child already reaped, gives up.
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  // A child ended by a signal has no exit status, and WEXITSTATUS may only be read after this
  // test.
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

std::optional<int> RunAndWait(const std::string& program, const std::vector<std::string>& arguments) {
  const pid_t child = Spawn(program, arguments, ChildOutput::Inherited);
  if (child < 0) return std::nullopt;
  return Wait(child);
}

}  // namespace Halvex::OS::Posix
