/*
 * Forks a child that runs the step, and ties it to the parent by a pipe for readiness and by its
 * exit status for the result. Wait reaps the child once and keeps the status, so later calls and
 * the destructor rely on the stored value.
 */
#include "ChildStep.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace Halvex::Testing::Reliability {

struct ChildStep::Process {
  pid_t pid = -1;
  int ready = -1;  // read end of the pipe the child writes one byte to when it is ready
  int status = 0;
  bool waited = false;
};

ChildStep::ChildStep(const std::string&, const std::string&, const StepWork& work) : process_(new Process) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return;
  process_->pid = ::fork();
  if (process_->pid == 0) {
    ::close(pipeEnds[0]);
    const int status = StepStatus(work, [&] {
      const char go = 'g';
      if (::write(pipeEnds[1], &go, 1) != 1) ::_exit(3);
    });
    ::_exit(status);
  }
  ::close(pipeEnds[1]);
  process_->ready = pipeEnds[0];
}

ChildStep::~ChildStep() {
  if (process_->pid > 0 && !process_->waited) {
    ::kill(process_->pid, SIGKILL);
    Wait();
  }
  if (process_->ready >= 0) ::close(process_->ready);
  delete process_;
}

bool ChildStep::WaitUntilReady() {
  if (process_->ready < 0) return false;
  char go = 0;
  // The parent closed its write end after the fork, so a child that ends unready yields end of
  // file, a read of 0, instead of blocking forever.
  return ::read(process_->ready, &go, 1) == 1;
}

void ChildStep::Kill() {
  if (process_->pid > 0) ::kill(process_->pid, SIGKILL);
}

int ChildStep::Wait() {
  if (process_->pid <= 0) return 2;
  if (!process_->waited) {
    int status = 0;
    while (::waitpid(process_->pid, &status, 0) < 0) {
    }
    process_->waited = true;
    // SIGKILL gives kKilled; another signal gives its negative number, such as -11 for SIGSEGV on
    // Linux.
    process_->status = WIFSIGNALED(status) ? (WTERMSIG(status) == SIGKILL ? kKilled : -WTERMSIG(status))
                                           : WEXITSTATUS(status);
  }
  return process_->status;
}

std::optional<AskedStep> StepAskedOfThisProcess() { return std::nullopt; }

void RunAskedStepAndExit(const StepWork& work) { std::_Exit(StepStatus(work, [] {})); }

}  // namespace Halvex::Testing::Reliability
