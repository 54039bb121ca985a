// The shell on POSIX desktops: programs are started with posix_spawnp and an argument vector;
// files are shown through the freedesktop FileManager1 service and opened with xdg-open.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "halvex/os/Shell.h"
#include "os/posix/DesktopCommands.h"

extern char** environ;

namespace Halvex::OS {
namespace {

// Starts the program with its output sent to /dev/null; the process id, or -1.
pid_t Spawn(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  argv.reserve(command.size() + 1);
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  if (::posix_spawn_file_actions_init(&actions) != 0) return -1;
  ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int result = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  return result == 0 ? pid : -1;
}

// The exit status of the process (-1 when it did not end normally).
int Wait(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Exit status 127 is what a child reports when the program could not be executed.
constexpr int kNotStarted = 127;

int Run(const std::vector<std::string>& command) {
  const pid_t pid = Spawn(command);
  return pid < 0 ? kNotStarted : Wait(pid);
}

// Started programs are reaped in the background, so none stays behind as a zombie.
bool StartDetached(const std::vector<std::string>& command) {
  const pid_t pid = Spawn(command);
  if (pid < 0) return false;
  std::thread([pid] { Wait(pid); }).detach();
  return true;
}

class PosixShell : public Shell {
 public:
  bool StartProcess(const std::string& program, const std::vector<std::string>& arguments) const override {
    std::vector<std::string> command{program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return StartDetached(command);
  }

  bool ShowInFileManager(const std::string& path) const override {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec) return false;
    const std::string uri = Posix::FileUri(absolute.lexically_normal().string());
    int status = Run(Posix::ShowItemsWithGdbus(uri));
    if (status == kNotStarted) status = Run(Posix::ShowItemsWithDbusSend(uri));
    if (status == 0) return true;
    // No file manager answers on the session bus: open the folder instead.
    return StartDetached({"xdg-open", absolute.parent_path().string()});
  }

  bool OpenWithAssociatedProgram(const std::string& path) const override {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return false;
    return StartDetached({"xdg-open", path});
  }
};

}  // namespace

std::shared_ptr<Shell> CreateNativeShell() { return std::make_shared<PosixShell>(); }

}  // namespace Halvex::OS
