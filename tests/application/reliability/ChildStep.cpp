/*
 * Turns a step's outcome into an exit status of 0, 1 or 2, and runs a step in a child to its end
 * without waiting for readiness.
 */
#include "ChildStep.h"

#include <cstdio>
#include <exception>

namespace Halvex::Testing::Reliability {

int StepStatus(const StepWork& work, const std::function<void()>& ready) {
  try {
    return work(ready) ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "the child step raised: %s\n", error.what());
    return 2;
  } catch (...) {
    return 2;
  }
}

int RunStep(const std::string& step, const std::string& root, const StepWork& work) {
  ChildStep child(step, root, work);
  return child.Wait();
}

}  // namespace Halvex::Testing::Reliability
