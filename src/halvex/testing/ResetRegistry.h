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

}  // namespace Halvex::Testing
