// The shell on POSIX desktops: programs are started with posix_spawnp and an argument vector;
// files are shown through the freedesktop FileManager1 service and opened with xdg-open.

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "halvex/os/Shell.h"
#include "os/posix/DesktopCommands.h"
#include "os/posix/ProgramRun.h"

namespace Halvex::OS {
namespace {

// Exit status 127 is what a child reports when the program could not be executed.
constexpr int kNotStarted = 127;

int Run(const std::vector<std::string>& command) {
  const pid_t pid = Posix::Spawn(command.front(), {command.begin() + 1, command.end()}, Posix::ChildOutput::Discarded);
  return pid < 0 ? kNotStarted : Posix::Wait(pid).value_or(-1);
}

// Started programs are reaped in the background, so none stays behind as a zombie.
bool StartDetached(const std::vector<std::string>& command) {
  const pid_t pid = Posix::Spawn(command.front(), {command.begin() + 1, command.end()}, Posix::ChildOutput::Discarded);
  if (pid < 0) return false;
  std::thread([pid] { Posix::Wait(pid); }).detach();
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
