#pragma once
// Process-wide state of the libraries' static services can be put back to what it is at
// process start. Each service registers one reset function from its own source file; the
// test runner calls ResetAllForTesting() before every test case so that no case sees what
// an earlier one left behind. Hosts never need this: the header is not installed (it lives
// under src/, which the libraries, tests, benchmarks and fuzzers have on their include path).

#include <functional>

namespace Halvex::Testing {

// Registers a function that empties one service's static state. Returns true so that it
// can initialise a namespace-scope constant:
//   const bool registered = Halvex::Testing::RegisterReset([] { ... });
bool RegisterReset(std::function<void()> reset);

// Runs every registered reset, in the order of registration.
void ResetAllForTesting();

// Registers a function that waits until one service's work on its own threads has ended (a
// folder still being removed, say), without resetting anything. Same use as RegisterReset.
bool RegisterBackgroundWait(std::function<void()> wait);

// Runs every registered wait: a test's scratch folder is removed only once nothing else works
// in it.
void WaitForBackgroundWork();

}  // namespace Halvex::Testing
