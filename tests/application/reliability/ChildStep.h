#pragma once
// One step of a test run in a child process, so that the child can be killed at any moment
// without harm to the test. POSIX forks and runs the step in the copy of this process; Windows
// starts this test program again on the current test, with the step and its folder named in
// the environment, and the test body, finding StepAskedOfThisProcess, hands over to
// RunAskedStepAndExit at its start.

#include <functional>
#include <optional>
#include <string>

namespace Halvex::Testing::Reliability {

// The exit status of a killed child.
inline constexpr int kKilled = -9;

// A step: `ready` tells the parent the child is about to do what is timed. True: done.
using StepWork = std::function<bool(const std::function<void()>& ready)>;

class ChildStep {
 public:
  // Starts the step named `step` on the folder `root`; on POSIX `work` is that step.
  ChildStep(const std::string& step, const std::string& root, const StepWork& work);
  ~ChildStep();
  ChildStep(const ChildStep&) = delete;
  ChildStep& operator=(const ChildStep&) = delete;

  // Returns once the child called `ready`: true; or ended without it: false.
  bool WaitUntilReady();
  void Kill();
  // 0 for true, 1 for false, 2 for an exception, kKilled when killed.
  int Wait();

 private:
  struct Process;
  Process* process_;
};

// Runs a step in a child to its end.
int RunStep(const std::string& step, const std::string& root, const StepWork& work);

// In a child started for a step (Windows): the step's name and folder; empty otherwise.
struct AskedStep {
  std::string step;
  std::string root;
};
std::optional<AskedStep> StepAskedOfThisProcess();
// Runs the asked step here and ends the process with its status.
[[noreturn]] void RunAskedStepAndExit(const StepWork& work);

// Runs work with ready, mapping its result to the exit status.
int StepStatus(const StepWork& work, const std::function<void()>& ready);

}  // namespace Halvex::Testing::Reliability
