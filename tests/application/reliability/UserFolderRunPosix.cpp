// The child processes of the POSIX harnesses: fork, wait and the exit status.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "UserFolderRun.h"
#include "halvex/application/core/UserFileReports.h"

namespace Halvex::Testing::Reliability {

namespace App = Halvex::Application;

// The parent gets the child's id at once. In the child, work's result becomes the exit status: 0
// for true, 1 for false, 2 when it throws. The child leaves through _exit, so it never returns
// into the test that called it.
pid_t Spawn(const std::function<bool()>& work) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  int status = 2;
  try {
    status = work() ? 0 : 1;
  } catch (...) {
  }
  ::_exit(status);
}

int Wait(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
  }
  // A killed child gives the negated signal number, so SIGKILL comes back as -9.
  if (WIFSIGNALED(status)) return -WTERMSIG(status);
  return WEXITSTATUS(status);
}

int RunInChild(const std::function<bool()>& work) { return Wait(Spawn(work)); }

bool NextStartReadsEverything(const Sample::SampleCopy& copy) {
  return RunInChild([&] {
           StartAndLoad(copy);
           return App::UnreadableFiles().empty();
         }) == 0;
}

}  // namespace Halvex::Testing::Reliability
